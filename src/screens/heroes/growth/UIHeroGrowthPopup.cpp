/*
 * Shows one hero from a list and sells levels, level breaks and stars. Its refreshes are nested by
 * how much has changed: ShowHero for another hero calls EquipRefresh for other gear, which calls
 * Refresh for another level or star, which calls RefreshActions for another balance. A change
 * should enter at the narrowest one that covers it. A star is bought at once but revealed by a
 * coroutine, and gradeUpShow tells the refreshes in between to leave the stars alone.
 */
#include "screens/heroes/growth/UIHeroGrowthPopup.h"

#include "battle/managers/CharacterManager.h"
#include "battle/managers/InGameManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/Fixed.h"
#include "core/system/MainSystem.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/DiceBoard.h"
#include "player/rules/HeroGrowth.h"
#include "player/rules/HeroStats.h"
#include "player/rules/HeroUtility.h"
#include "player/rules/SummonUtility.h"
#include "screens/heroes/dice/UIHeroDicePopup.h"
#include "screens/heroes/equipment/UIHeroEquipBlock.h"
#include "screens/heroes/growth/UIHeroShowcase.h"
#include "screens/heroes/growth/UIHeroSkillPanel.h"
#include "screens/heroes/growth/UIHeroStatItem.h"
#include "screens/heroes/window/UIHeroPopup.h"
#include "widgets/RarityItem.h"
#include "widgets/UINeedCurrency.h"
#include "widgets/UINotiPopup.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;
using ExtensionContainer::ToShortString;

namespace {

using Goal = E::QuestClearType;
using Nav = E::TutorialNavigationType;
using Stat = E::StatType;

constexpr float ActionHeight = 100;

// Handed to the level-up button's OnHold as its wait, so that a held press is timed by Fixed and
// not by the hold's own default.
Routine WaitInGameTime(float seconds)
{
    co_await Fixed::WaitForSeconds(seconds);
}

/// Stands in for the button of a growth that has come to a stop.
Node MaxMark(Node caption)
{
    return Column({.style = theme::Trough, .align = Align::Center, .justify = Justify::Center},
        Label("Max", theme::Accent.Sized(30)), std::move(caption));
}

void ShowState(UINeedCurrency& price, const GrowthOffer& offer)
{
    // The look answers the price alone: the free level of a hero not owned looks ready, and its
    // press buys nothing.
    price.SetAffordable(offer.IsAffordable());
}

void ShowOffer(UINeedCurrency& price, E::CurrencyType currency, const GrowthOffer& offer)
{
    // Balance comes before cost, both shortened: 120 held for a price of 500 reads "120/500".
    price.Initialize(currency, ToShortString(offer.balance) + "/" + ToShortString(offer.cost));
    ShowState(price, offer);
}

std::string RarityName(E::Rarity rarity)
{
    return Utility::ToText(Format("ui_text_rarity_{0}", rarity));
}

void PlayGrowthSound()
{
    SoundManager::Instance().PlayOneShot("UI_button_Growth");
}

} // namespace

void UIHeroGrowthPopup::Open(std::vector<std::string> heroIds, const std::string& heroId)
{
    UIManager::OpenNew<UIHeroGrowthPopup>(std::move(heroIds), heroId);
}

Node UIHeroGrowthPopup::Layout()
{
    return FullScreen(PageHead(Heading(), Stage()).Grow(),
        PageBody(Stats(), Embed(skillPanel), Embed(equipBlock), DiceSummary(), Actions()).Grow(0));
}

Node UIHeroGrowthPopup::Heading()
{
    return Row({.gap = theme::Gap}, Embed(rarityText), Label(nameText, theme::Title), Spacer(),
        Row({.style = theme::Pill, .gap = 6}, Image("UI/check").Size(28),
            Label(Loc("ui_text_party_member"), theme::Small))
            .As(organizationGO),
        CloseButton());
}

Node UIHeroGrowthPopup::Stage()
{
    return Column({.grow = 1, .gap = 8},
        Stack({.grow = 1}, Embed(showcase),
            IconButton(theme::Blue, "UI/arrow_left", UI_CLICK(OnClick_GoOtherCharacter, true))
                .At(Anchor::Left)
                .As(preChracterArrayButton),
            IconButton(theme::Blue, "UI/arrow_right", UI_CLICK(OnClick_GoOtherCharacter, false))
                .At(Anchor::Right)
                .As(nextChracterArrayButton)),
        Row({.gap = theme::Gap}, Label(levelText, theme::Heading),
            Bar(levelBar, theme::GreenBar).Grow(), Image("Lobby/ui_icon_combat_power").Size(40),
            Label(combatPowerText, theme::Accent.Sized(30))));
}

Node UIHeroGrowthPopup::Stats()
{
    // The cards cover the enum from 0 up to crit_dmg, so a stat placed after crit_dmg gets no
    // card, and one placed before it gets one by itself. The card with the hero's job takes the
    // first cell of the same grid.
    constexpr int statCount = static_cast<int>(Stat::crit_dmg) + 1;
    return Grid(2, {.gap = 8},
        Row({.style = theme::Card, .pad = {12, 4}, .gap = 8}, Image(jobIcon).Size(36),
            Label(jobText, theme::Small)),
        Each(statCount, [this](int index) { return Embed(statItems, static_cast<Stat>(index)); }));
}

Node UIHeroGrowthPopup::DiceSummary()
{
    return Row({.style = theme::Card, .height = 76, .pad = {12, 4}, .gap = theme::Gap},
        Image(diceIcon).Size(52), Label(optionText, theme::Value).Grow(),
        Image("UI/lock").Size(36).As(optionLockGO),
        Button(diceButton, theme::Purple.Small(), Loc("ui_text_dice"), UI_CLICK(OnClick_Dice))
            .Width(132)
            .Children({TutorialPointer({Nav::dice})}));
}

Node UIHeroGrowthPopup::Actions()
{
    // Each cell stacks its alternatives in one place, and RefreshActions shows one at a time: on
    // the left the star-up button or its end mark, on the right levelling, breaking or the end
    // mark. Levelling is the one button that answers to being held.
    return Grid(2, {.gap = theme::Gap},
        Stack({.height = ActionHeight},
            CostButton(gradeNeedCurrency, theme::Orange, Loc("ui_text_grade_up"),
                UI_CLICK(OnClick_UpGrade))
                .As(gradeUpButton)
                .Children({TutorialPointer().As(gradeTutorial)}),
            MaxMark(Label(Loc("ui_text_grade_max"), theme::Muted)).As(gradeMaxButton)),
        Stack({.height = ActionHeight},
            CostButton(levelNeedCurrency, theme::Green, Loc("ui_text_hero_level_up"))
                .OnHold(UI_HOLD(OnClick_LevelUpPress), {.wait = WaitInGameTime})
                .As(levelUpButton)
                .Children({TutorialPointer({Nav::char_lv_up}).Named("levelTutorial")}),
            CostButton(breakNeedCurrency, theme::Purple, Loc("ui_text_level_break"),
                UI_CLICK(OnClick_LevelBreak))
                .As(levelBreakButton),
            MaxMark(Label(levelMaxText, theme::Muted)).As(levelMaxButton)));
}

void UIHeroGrowthPopup::Initialize()
{
    // A changed balance touches just the prices and buttons, so it doesn't go through Refresh,
    // which would also recalculate the stats of all heroes.
    InGameManager::OnCurrencyRefreshAction().Subscribe(this, &UIHeroGrowthPopup::RefreshActions);
    if (MainSystem::Instance().IsLocal())
        UIManager::GetCanvas().onInput.Subscribe(this, &UIHeroGrowthPopup::OnDeveloperKey);

    RedNotiManager::Instance().CheckEquipWearOrLevelUp();
    ShowHero();
    TutorialManager::Instance().Tracking(Goal::char_dice, Nav::most_combat_power);
}

void UIHeroGrowthPopup::Close()
{
    // Everything below, from rebuilding the hero window's items to the stats, is to run once per
    // closing.
    if (IsClosing())
        return;
    if (auto* window = UIManager::Instance().FindOpenPopup<UIHeroPopup>())
        window->CreateHeroManagementItem();
    CharacterManager::Instance().AllCharacterStatRefresh();
    BasePopup::Close();
}

const CharacterListInformation& UIHeroGrowthPopup::HeroRow() const
{
    return DataManager::Require<CharacterListInformation>(characterIndex);
}

// Gives the hero that many steps away in the list, or null beyond either end. With three heroes
// and the first on show, -1 gives null and +1 the second. The pointer leads into
// characterIndexList and holds as long as that list isn't changed.
const std::string* UIHeroGrowthPopup::Neighbour(int step) const
{
    const auto here = std::ranges::find(characterIndexList, characterIndex);
    const auto position = here - characterIndexList.begin() + step;
    // The test for a hero missing from the list can't be dropped: the position would then be the
    // list's size plus the step, and -1 would pass the range checks as the last entry.
    if (here == characterIndexList.end() || position < 0 ||
        position >= std::ssize(characterIndexList))
        return nullptr;
    return &here[step];
}

void UIHeroGrowthPopup::ShowHero()
{
    // A star show still running would otherwise end in Refresh(true) on the new hero, as if that
    // one had won the star.
    gradeUpShow.Stop();
    CharacterInformation* owned =
        PlayerUtil::GetPlayerCharacter().GetCharacterInformation(characterIndex);
    // Heroes not owned can be shown too and have no record. For an owned one, being shown here is
    // what ends its new mark.
    if (owned)
        owned->isNew = false;

    const CharacterListInformation& row = HeroRow();
    rarityText->Initialize(row.rarity, RarityName(row.rarity));
    jobIcon->SetSprite(Summon::Utility::GetJobIcon(row.job));
    jobText->SetText(Loc(Format("ui_text_job_{0}", row.job)));
    nameText->SetText(Loc(row.name_loc_id));
    organizationGO->SetActive(PlayerUtil::IsInParty(row.index));
    showcase->ShowHero(characterIndex, owned != nullptr);
    preChracterArrayButton->SetActive(Neighbour(-1) != nullptr);
    nextChracterArrayButton->SetActive(Neighbour(+1) != nullptr);

    // The step's name is put together from the hero's id, and just some ids have one:
    // "char_star_up_" with the id "7" gives "char_star_up_7". For the others the parse comes back
    // empty, and the empty list replaces the step of the hero shown before.
    const auto starStep = E::TryParse<Nav>("char_star_up_" + characterIndex);
    gradeTutorial->SetSteps(starStep ? UITutorial::Steps{*starStep} : UITutorial::Steps{});
    EquipRefresh();
}

// Called when the hero changes and by the equipment block after its gear has changed. It mustn't
// be called from the block's Refresh, since it calls that itself.
void UIHeroGrowthPopup::EquipRefresh()
{
    equipBlock->Refresh(characterIndex);
    Refresh();
    RedNotiManager::Instance().CheckHero();
}

void UIHeroGrowthPopup::Refresh(bool gradeUp)
{
    const HeroProgress progress = Hero::Utility::GetProgress(characterIndex);
    // A star's show ends with its own refresh; a level-up meanwhile leaves the stars to it.
    if (gradeUp || !gradeUpShow) {
        // When a star has been won, the showcase gets the grade before and after, such as 3 and 4;
        // otherwise it gets the same grade twice and has no change to show. preGrade is updated
        // only here, so during a show it keeps the old grade for the reveal.
        showcase->ShowGrade(gradeUp ? preGrade : progress.grade, progress.grade);
        preGrade = progress.grade;
    }

    levelText->SetText(
        Format("{0}/{1}", Utility::ToText("text_level_format", progress.level), progress.levelCap));
    // Both are cast first, because dividing whole numbers would give 0 for any level below the
    // cap. Level 30 of 40 fills 0.75 of the bar.
    levelBar->SetValue(static_cast<float>(progress.level) / static_cast<float>(progress.levelCap));
    combatPowerText->SetText(
        ToShortString(CharacterListData::GetDefaultCombatPower(characterIndex)));
    // The stats are worked out once for the hero and shared by all the cards.
    const HeroStats stats = HeroStats::Own(characterIndex);
    for (const Ref<UIHeroStatItem>& item : statItems)
        item->Initialize(stats);
    skillPanel->Refresh(characterIndex);
    RefreshDice();
    RefreshActions();
    CharacterManager::Instance().AllCharacterStatRefresh();
}

void UIHeroGrowthPopup::RefreshDice()
{
    const CharacterListInformation& row = HeroRow();
    const auto* owned = PlayerUtil::GetPlayerCharacter().GetCharacterInformation(characterIndex);
    // Heroes of normal rarity have no dice at all: the button and the lock are hidden, and the
    // text says so.
    const bool hasDice = row.rarity != E::Rarity::normal;
    optionText->SetText(hasDice ? Loc(Format("text_{0}_s_percent", row.all_s_dice_open_stat_type),
                                      row.all_s_dice_open_value)
                                : Loc("ui_text_dice_ability_none"));
    // The lock stays until an owned hero has dice_all_s; a hero not owned has no record and so
    // shows it as well.
    optionLockGO->SetActive(hasDice && !(owned && owned->dice_all_s));

    const bool isReady = Dice::Utility::IsReady(characterIndex);
    diceButton->SetActive(hasDice);
    // For a hero not owned the button stays in view but switched off, and its click handler checks
    // ownership once more.
    diceButton->SetState(owned != nullptr);
    diceIcon->SetSprite(isReady ? "Growth/ui_button_dice_on" : "Growth/ui_button_dice");
}

void UIHeroGrowthPopup::RefreshActions()
{
    using Next = HeroProgress::Next;
    const HeroProgress progress = Hero::Utility::GetProgress(characterIndex);

    // The star-up price below is filled in even at the top grade, when its button is hidden; only
    // visibility decides what the player sees.
    gradeUpButton->SetActive(!progress.isTopGrade);
    gradeMaxButton->SetActive(progress.isTopGrade);
    const GrowthOffer star = Hero::Utility::GradeUpOffer(characterIndex);
    gradeNeedCurrency->Initialize(Format("ui_icon_hero_amount_card_{0}", HeroRow().rarity),
        Format("{0}/{1}", star.balance, star.cost));
    ShowState(*gradeNeedCurrency, star);

    levelUpButton->SetActive(progress.next == Next::LevelUp);
    levelBreakButton->SetActive(progress.next == Next::Break);
    // Two ends share this mark. With MoreStars the hero can go on after gaining stars, and the
    // text tells how many are needed; in the other case the level is final.
    levelMaxButton->SetActive(progress.next == Next::MoreStars || progress.next == Next::Nothing);
    levelMaxText->SetText(progress.next == Next::MoreStars
            ? Loc("ui_text_level_break_needs_stars", progress.starsToBreak)
            : Loc("ui_text_hero_level_max"));
    ShowOffer(
        *levelNeedCurrency, E::CurrencyType::char_exp, Hero::Utility::LevelUpOffer(characterIndex));
    ShowOffer(*breakNeedCurrency, E::CurrencyType::char_break_exp,
        Hero::Utility::LevelBreakOffer(characterIndex));
}

// The result tells the hold whether a level was bought. A refused press changes nothing on screen
// and isn't tracked.
bool UIHeroGrowthPopup::OnClick_LevelUpPress()
{
    if (!Hero::Utility::LevelUp(characterIndex))
        return false;
    // Three quests share one navigation step, so a level-up is reported to each of them.
    for (const Goal quest : {Goal::char_lv_up_1, Goal::char_lv_up_2, Goal::char_lv_up_3})
        TutorialManager::Instance().Tracking(quest, Nav::char_lv_up);
    // The new level has to be in the label before it is punched.
    Refresh();
    showcase->PlayLevelUp();
    levelText->Punch();
    return true;
}

void UIHeroGrowthPopup::OnClick_LevelBreak()
{
    // Played before the attempt, so a refused break is heard too.
    PlayGrowthSound();
    // Every refusal ends in the same notice, whatever the reason for it.
    if (!Hero::Utility::LevelBreak(characterIndex)) {
        UINotiPopup::Open(Utility::ToText("ui_noti_breakthroughLack"));
        return;
    }
    Refresh();
    showcase->PlayLevelUp();
    levelText->Punch();
}

void UIHeroGrowthPopup::OnClick_Dice()
{
    PlayGrowthSound();
    if (PlayerUtil::GetPlayerCharacter().GetCharacterInformation(characterIndex))
        UIHeroDicePopup::Open(characterIndex);
}

void UIHeroGrowthPopup::OnClick_UpGrade()
{
    PlayGrowthSound();
    // The running show is tested first, so pressing again before the reveal never reaches GradeUp
    // and buys no second star.
    if (gradeUpShow || !Hero::Utility::GradeUp(characterIndex))
        return;
    // The star is already the hero's when the show starts. The stats and the combat power
    // therefore follow at once, and just the popup's own stars and figures wait for the coroutine.
    gradeUpShow = StartRoutine(CoGradeUp());
    CharacterManager::Instance().AllCharacterStatRefresh();
    InGameManager::Instance().OpenCombatPowerUp();
}

Routine UIHeroGrowthPopup::CoGradeUp()
{
    showcase->PlayGradeUp();
    co_await Fixed::FixedWaitForSeconds(UIHeroShowcase::GradeUpSeconds);
    // The coroutine itself is still running here, so a plain Refresh() would skip the stars;
    // passing true gets past that check and plays the step from the old grade to the new.
    Refresh(true);
}

void UIHeroGrowthPopup::OnClick_GoOtherCharacter(bool isPre)
{
    PlayClickSound();
    // At either end of the list there is no neighbour, and the hero on show stays. The arrow for
    // that side is hidden by ShowHero.
    if (const std::string* other = Neighbour(isPre ? -1 : +1)) {
        characterIndex = *other;
        ShowHero();
    }
}

/// In local mode the key 0 hands out plenty of all that this popup spends.
void UIHeroGrowthPopup::OnDeveloperKey(const InputEvent& event)
{
    constexpr int plenty = 50'000;
    if (event.type != InputEvent::Type::KeyDown || event.key != Key::Digit0)
        return;
    PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    // The amounts are set and not added, so a balance of 80,000 goes down to 50,000.
    wallet.char_exp = wallet.char_break_exp = wallet.dice = plenty;
    Refresh();
}
