/*
 * Draws one roster row as a hero card and passes the player's taps on to the window that owns the
 * list. UpdateData() copies the row and sets each mark from it, then refreshes the copies bar, the
 * red dot and the tutorial pointer. The card holds no selection of its own: it asks the window
 * whether its hero is selected, and the window rebinds the cards when that changes. Placing,
 * releasing and opening the growth popup are likewise calls to the window, so the card must sit
 * beneath a UIHeroPopup.
 */
#include "screens/heroes/window/UIHeroManagementItem.h"

#include "battle/managers/InGameManager.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/notices/RedNotiManager.h"
#include "screens/heroes/window/UIHeroPopup.h"
#include "widgets/Counters.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

namespace {

using Goal = E::QuestClearType;
using Nav = E::TutorialNavigationType;

// Indexes into selectButtons, so the order must match the order in which SelectButtons() builds
// the buttons.
enum SelectButton { GrowthButton, PlaceButton, ReleaseButton };

/// The guide quests that lead through this hero's card on the hero tab.
UITutorial::Quests GrowthQuestsOf(const HeroManagementItemData& hero, const UIHeroPopup& window)
{
    // One hero may match several rows: id "1" collects char_lv_up_1, char_star_up_1 and
    // check_skill, while id "4" collects just char_lv_up_accum.
    static constexpr std::pair<Goal, std::string_view> questHeroes[] = {{Goal::char_lv_up_1, "1"},
        {Goal::char_lv_up_2, "2"}, {Goal::char_lv_up_3, "3"}, {Goal::char_lv_up_accum, "4"},
        {Goal::char_star_up_1, "1"}, {Goal::char_star_up_2, "2"}, {Goal::check_skill, "1"}};

    UITutorial::Quests quests;
    for (const auto& [quest, id] : questHeroes) {
        if (id == hero.characterId)
            quests.push_back(quest);
    }
    if (hero.characterId == window.GetEquipQuestHero())
        quests.insert(quests.end(), {Goal::equip_wear, Goal::equip_lv_up});
    // The quest type is tested first, so the strongest hero is looked up only while char_dice is
    // the current quest.
    if (TutorialManager::Instance().CurrentType().clearType == Goal::char_dice &&
        hero.characterId == Hero::Utility::GetMostPowerfulHero())
        quests.push_back(Goal::char_dice);
    return quests;
}

} // namespace

Node UIHeroManagementItem::Layout()
{
    const Node face = Face().Children({
        Stack({.style = theme::Well}, Image("UI/help").Size(64).At(Anchor::Center).Alpha(0.4f))
            .Fill()
            .As(emptyFaceCard),
        Stack({.style = theme::Cover}, Image("UI/lock").Size(40).At(Anchor::BottomRight, {-8, -8}))
            .Fill()
            .As(lockGO),
        PartyMark().As(equipedGO),
    });
    return Button(theme::Bare,
        Column({.gap = 6},
            Stack(face, Badge(Loc("ui_text_hero_new")).At(Anchor::Right, {6, -18}).As(newGO),
                RedDot().As(redNoti), Embed(tutorial).Fill().Untouchable(), SelectButtons()),
            Bar(amountFillImage, theme::BlueBar)),
        UI_CLICK(OnClick_ShowSelectButtons));
}

Node UIHeroManagementItem::SelectButtons()
{
    return Column({.style = theme::Cover, .pad = 12, .gap = 8, .justify = Justify::Center},
        Button(selectButtons, theme::Blue.Small(), Loc("ui_text_hero_details"),
            UI_CLICK(OnClick_OpenGrowthPopup)),
        Button(selectButtons, theme::Green.Small(), Loc("ui_text_party_place"), UI_CLICK(Equip))
            .Children({TutorialPointer({Nav::organization})}),
        Button(selectButtons, theme::Red.Small(), Loc("ui_text_party_release"), UI_CLICK(Release)))
        .Fill()
        .As(selectButtonsGroup);
}

void UIHeroManagementItem::OnBuilt()
{
    // A change of currency does not rebind the card, so the red dot has to listen for it
    // separately.
    InGameManager::OnCurrencyRefreshAction().Subscribe(this, &UIHeroManagementItem::RefreshRedDot);
}

UIHeroPopup& UIHeroManagementItem::Window() const
{
    return *GetObject().GetComponentInParent<UIHeroPopup>();
}

void UIHeroManagementItem::UpdateData(const HeroManagementItemData& row)
{
    data = row;
    ShowHero(data.characterId);
    if (!data.isLock) {
        SetLevel(data.level);
        SetGrade(data.grade);
    }
    emptyFaceCard->SetActive(!data.isListed);
    equipedGO->SetActive(data.isEquiped);
    newGO->SetActive(data.isNew);
    lockGO->SetActive(data.isLock);

    // Read from the window on each binding, so a card that scrolls to another hero does not keep
    // the previous hero's buttons open.
    selectButtonsGroup->SetActive(Window().IsSelected(data.characterId));
    // Place and release exclude each other through isEquiped. A locked hero outside the party gets
    // neither and is left with the details button.
    selectButtons[PlaceButton]->SetActive(!data.isLock && !data.isEquiped);
    selectButtons[ReleaseButton]->SetActive(data.isEquiped);

    RefreshCopies();
    RefreshRedDot();
    RefreshPointer();
}

void UIHeroManagementItem::RefreshCopies()
{
    ShowProgress(*amountFillImage, data.userHaveCharacterAmount, data.maxCardAmount);
    // At the top grade there is no next star to gather for, so the progress just written is
    // replaced by an empty bar marked Max.
    if (data.grade >= CharacterStarUpData::GetMaxGrade(data.rarity)) {
        amountFillImage->SetValue(0);
        amountFillImage->SetText("Max");
    }
}

void UIHeroManagementItem::RefreshRedDot()
{
    const RedNotiManager& dots = RedNotiManager::Instance();
    const std::string& id = data.characterId;
    // A star-up or a break marks any hero, but a level-up or wearable equipment counts only for
    // one in the party. A benched hero who could merely gain a level shows no dot.
    redNoti->SetActive(dots.CheckHeroGradeUp(id) || dots.CheckHeroBreakLevelUp(id) ||
        (data.isEquiped && (dots.CheckHeroLevelUp(id) || dots.CheckHeroEquipWear(id))));
}

void UIHeroManagementItem::RefreshPointer()
{
    // The party tab points at heroes "1" and "2" for registering; the other tabs point at growth
    // quests. Each branch sets the steps, even to none, so that nothing remains from the row shown
    // before.
    if (Window().GetOpenedOrganization()) {
        tutorial->SetSteps(data.characterId == "1" ? UITutorial::Steps{Nav::char_register_1}
                : data.characterId == "2"          ? UITutorial::Steps{Nav::char_register_2}
                                                   : UITutorial::Steps{});
    } else if (UITutorial::Quests quests = GrowthQuestsOf(data, Window()); quests.empty()) {
        tutorial->SetSteps({});
    } else {
        // The steps are the same for every hero who reaches this branch; the quests passed with
        // them are what differs.
        tutorial->SetSteps({Nav::char_lv_up_1, Nav::char_lv_up_2, Nav::char_lv_up_3,
                               Nav::char_star_up_1, Nav::char_star_up_2, Nav::check_skill_1,
                               Nav::equip_wear, Nav::can_equip_level_up, Nav::most_combat_power},
            std::move(quests));
    }
}

void UIHeroManagementItem::OnClick_ShowSelectButtons()
{
    PlayClickSound();
    // A card that is not listed still makes the click sound but selects nothing. For a listed one
    // the window decides by tab: growth popup or buttons.
    if (data.isListed)
        Window().Select(data.characterId);
}

void UIHeroManagementItem::OnClick_OpenGrowthPopup()
{
    PlayClickSound();
    Window().OpenGrowthPopup(data.characterId);
}

void UIHeroManagementItem::Equip()
{
    PlayClickSound();
    // No id is passed because the window places its selected hero. These buttons show only on the
    // selected card, so that is this card's hero.
    Window().EquipCharacter(PartyDraft::FirstFreeSlot);
}

void UIHeroManagementItem::Release()
{
    PlayClickSound();
    Window().ReleaseCharacter(data.characterId);
}
