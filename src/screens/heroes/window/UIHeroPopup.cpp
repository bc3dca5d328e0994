/*
 * Runs the hero window: it holds the roster, the party draft and the selection that the cards and
 * slots share. Initialize() resets the draft, reads the roster and opens the remembered tab; after
 * that, changes flow one way, from the shared state through Sorting() or RefreshCards() to the
 * cards of the current tab. Cards and slots report taps back through the public methods. An edited
 * draft blocks both closing and changing tabs until the player answers the save question, whose
 * handling lives with the other party methods.
 */
#include "screens/heroes/window/UIHeroPopup.h"

#include "battle/managers/CharacterManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/LocalCache.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "screens/heroes/artifacts/UIArtiSummonPage.h"
#include "screens/heroes/growth/UIHeroGrowthPopup.h"
#include "screens/heroes/window/UIHeroGradeUpPopup.h"
#include "screens/heroes/window/UIHeroManagementItem.h"
#include "screens/heroes/window/UIHeroOrganizationItem.h"
#include "screens/main/menu/UIMainMenu.h"
#include "server/BackendManager.h"
#include "widgets/ContentsLock.h"
#include "widgets/RedpointNode.h"
#include "widgets/UINotiPopup.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;
using Hero::Utility::SortingType;

namespace {

using Goal = E::QuestClearType;
using Mark = E::RedNotiType;
using Nav = E::TutorialNavigationType;

constexpr float ButtonRowHeight = 64;

Node CardGrid(ui::Field<ui::List>& list)
{
    // Room for the marks that overhang the cards.
    constexpr float overhang = 8;
    // The negative side margin takes back the 8 of padding, so the cards keep the page's width
    // while their marks gain room.
    return List(list, {.pad = overhang, .gap = 16}).Columns(4).Margin({-overhang, 0});
}

} // namespace

void UIHeroPopup::Open()
{
    UIManager::Open<UIHeroPopup>(false);
}

Node UIHeroPopup::Layout()
{
    const Node partyPointer =
        TutorialPointer({Nav::char_register_1, Nav::char_register_2, Nav::auto_register});
    const Node artifactMarks = Node::Many({Locked(E::LockType::gacha_arti, {}).Fill(),
        RedPoint({Mark::ArtiLevelUp, Mark::ArtiSummonOne, Mark::ArtiSummonMultiple})});
    // The tabs are listed in the order of the Tab enum, whose values are compared with the tab
    // group's index.
    return FullPage(PageHead(PartyStage(), ManagementBar(), OrganizationBar()).As(partyRoot),
        PageBody(Tabs(tabGroup,
            {{Loc("ui_text_hero_desc"), CardGrid(managementInfiniteScroll),
                 RedPoint(
                     {Mark::CharacterGradeUp, Mark::CharacterLevelUp, Mark::CharacterBreakUp})},
                {Loc("ui_text_party"), CardGrid(organizationInfiniteScroll),
                    Node::Many({RedPoint({Mark::CharacterOrganization}),
                        partyPointer.As(partyTabTutorial)})},
                {Loc("ui_text_artifacts"), Embed<UIArtiSummonPage>(), artifactMarks}})));
}

Node UIHeroPopup::PartyStage()
{
    // Each slot view is embedded with its own index, and RefreshParty() relies on
    // organizationItems[n] being slot n.
    return Column(Image("UI/glow", Fit::Stretch).Fill().Tint(theme::color::Accent).Alpha(0.22f),
        Row({.gap = theme::Gap}, Label(Loc("ui_text_party"), theme::Title),
            Label(equipCharacterAmountText, theme::Heading.Colored(theme::color::Muted)),
            Row({.style = theme::Trough, .pad = {14, 6}}, Label(presetText, theme::Small)),
            Spacer(), Image("Lobby/ui_icon_combat_power").Size(40),
            Label(combatPowerText, theme::Accent.Sized(30))),
        Grid(PlayerInformation::PresetSlots, {.gap = 4},
            Each(PlayerInformation::PresetSlots,
                [this](int slot) { return Embed(organizationItems, slot); })));
}

Node UIHeroPopup::ManagementBar()
{
    return Row({.height = ButtonRowHeight, .gap = theme::Gap},
        SortButton(sortingText, UI_CLICK(OnClick_Sorting)).Height(ButtonRowHeight), HeroCount(),
        Spacer(),
        Button(allGradeUpButton, theme::Orange.Small(), Loc("ui_text_grade_up_all"),
            UI_CLICK(OnClick_AllGradeUp))
            .Size(240, ButtonRowHeight)
            .Children({RedDot()}))
        .As(heroManagermentRoot);
}

Node UIHeroPopup::OrganizationBar()
{
    return Row({.height = ButtonRowHeight, .gap = theme::Gap},
        SortButton(sortingText, UI_CLICK(OnClick_Sorting)).Height(ButtonRowHeight), HeroCount(),
        Spacer(),
        Button(theme::Green.Small(), Loc("ui_text_party_auto"), UI_CLICK(OnClick_AutoOrganization))
            .Size(156, ButtonRowHeight)
            .Children({TutorialPointer({Nav::auto_register})}),
        Button(saveButton, theme::Purple.Small(), Loc("ui_text_party_save"), UI_CLICK(OnClick_Save))
            .Size(156, ButtonRowHeight)
            .Children({TutorialPointer({Nav::preset_save})}))
        .As(heroOrganizationRoot);
}

Node UIHeroPopup::HeroCount()
{
    // Built once for each of the two bars, so characterAmountTexts holds two labels and has to be
    // updated in a loop. The same goes for sortingText.
    return Row({.gap = 6}, Image("Lobby/ui_icon_hero").Size(40),
        Label(characterAmountTexts, theme::Value));
}

void UIHeroPopup::Initialize()
{
    // The draft is reset first because CreateHeroManagementItem() below shows its slots and sorts
    // the roster by them.
    party.Reset();
    // Precedes CreateHeroManagementItem(), which asks the same manager how many heroes can gain a
    // star.
    RedNotiManager::Instance().CheckHero();
    presetText->SetText(
        Loc("ui_text_party_preset", PlayerUtil::GetPlayerInformation().last_preset_index));
    CreateHeroManagementItem();

    std::optional<int>& tabCode = LocalCache::Instance().heroTabCode;
    // tabCode refers to the cache itself: an unset value becomes HeroTab there, and a set one is
    // kept.
    tabCode = tabCode.value_or(HeroTab);
    tabGroup->Initialize(*tabCode, [this](int index) { OnTabChanged(index); });
    // Fills the cards once more through DisableSelectButton(), now that the tab group knows its
    // current tab and RefreshCards() can pick the right list.
    ShowTab(*tabCode);
    // The hero whom a piece fits may be far down the list.
    const auto guided =
        std::ranges::find(roster, equipQuestHero, &HeroManagementItemData::characterId);
    if (guided != roster.end() && *tabCode == HeroTab)
        managementInfiniteScroll->Item(guided->index);

    if (UIMainMenu* menu = UIMainMenu::Find())
        menu->SetActivateNewHeroNoti(false, E::Rarity::legend);
}

void UIHeroPopup::Close()
{
    if (IsClosing())
        return;
    // The new marks are cleared and the sync is requested even if the unsaved party then keeps the
    // window open.
    Hero::Utility::ClearNewMarks();
    BackendManager::Instance().Sync();
    // The window stays open behind the question. Both answers settle the draft before they close
    // the popups, so a later Close() gets past this test.
    if (party.IsChanged()) {
        OnClick_Save();
        return;
    }
    LocalCache::Instance().presetCache.clear();
    RedNotiManager::Instance().CheckHeroOrganization();
    BasePopup::Close();
}

void UIHeroPopup::GotoTab(int index)
{
    tabGroup->Activate(index);
}

void UIHeroPopup::OnTabChanged(int index)
{
    // A move to the party tab itself passes even with an edited draft. Without that exception the
    // GotoTab() below would raise the question again.
    if (index != PartyTab && party.IsChanged()) {
        OnClick_Save();
        GotoTab(PartyTab);
        return;
    }
    ShowTab(index);
}

void UIHeroPopup::ShowTab(int index)
{
    partyRoot->SetActive(index != ArtifactTab);
    heroManagermentRoot->SetActive(index == HeroTab);
    heroOrganizationRoot->SetActive(index == PartyTab);
    partyTabTutorial->SetActive(index != PartyTab);
    // Drops the selection and also fills the list of the tab just opened, because it ends in
    // RefreshCards().
    DisableSelectButton();
}

void UIHeroPopup::CreateHeroManagementItem()
{
    roster = Hero::Utility::GetRoster();
    for (const Ref<ui::Label>& count : characterAmountTexts) {
        // Owned heroes over the whole roster: 12 owned out of 40 reads "12/40".
        count->SetText(Format(
            "{0}/{1}", PlayerUtil::GetPlayerCharacter().characterDict.size(), roster.size()));
    }
    allGradeUpButton->SetActive(RedNotiManager::Instance().GetHeroGradeUpCount() > 0);
    RefreshParty();
    Sorting();
}

void UIHeroPopup::Sorting()
{
    Hero::Utility::SortRoster(roster, party.Slots(), sortingType);
    // Must be set before RefreshCards(), since each card compares its hero with equipQuestHero
    // when it chooses its tutorial steps.
    equipQuestHero = Hero::Utility::GetEquipQuestHero(
        roster, TutorialManager::Instance().CurrentType().clearType);
    const bool byRarity = sortingType == SortingType::Rarity;
    for (const Ref<ui::Label>& text : sortingText)
        text->SetText(Loc(byRarity ? "ui_text_sort_rarity" : "ui_text_sort_level"));
    RefreshCards();
}

void UIHeroPopup::RefreshCards()
{
    // Both lists show the same roster, but just the current tab's is refilled here. The other
    // catches up when ShowTab() runs for it.
    const auto& list =
        GetOpenedOrganization() ? organizationInfiniteScroll : managementInfiniteScroll;
    list->SetItems<UIHeroManagementItem>(roster.size(), [this](auto& card, int index) {
        card.UpdateData(roster[static_cast<std::size_t>(index)]);
    });
}

void UIHeroPopup::OnClick_Sorting()
{
    PlayClickSound();
    sortingType = sortingType == SortingType::Rarity ? SortingType::Level : SortingType::Rarity;
    Sorting();
}

// The id is taken by value because it comes from a card's own data, and SelectForParty() rebinds
// the cards before the id is compared for the tutorial.
void UIHeroPopup::Select(std::string id)
{
    TutorialManager& tutorial = TutorialManager::Instance();
    if (GetOpenedOrganization()) {
        SelectForParty(id);
        tutorial.Tracking(Goal::char_register_1, Nav::char_register_1, id == "1");
        tutorial.Tracking(Goal::char_register_2, Nav::char_register_2, id == "2");
        return;
    }
    OpenGrowthPopup(id);
    tutorial.Tracking(Goal::char_lv_up_1, Nav::char_lv_up_1, id == "1");
    tutorial.Tracking(Goal::char_lv_up_2, Nav::char_lv_up_2, id == "2");
    tutorial.Tracking(Goal::char_lv_up_3, Nav::char_lv_up_3, id == "3");
    // Hero "4" shares the char_lv_up_3 step with hero "3"; the goal tells the two apart.
    tutorial.Tracking(Goal::char_lv_up_accum, Nav::char_lv_up_3, id == "4");
}

void UIHeroPopup::OpenGrowthPopup(const std::string& characterId)
{
    // The growth popup receives the listed heroes in the current sort order, along with the one to
    // open.
    std::vector<std::string> listed;
    for (const HeroManagementItemData& hero : roster) {
        if (hero.isListed)
            listed.push_back(hero.characterId);
    }
    // A hero who is not listed opens no popup, though the selection is still dropped below.
    if (std::ranges::count(listed, characterId) > 0)
        UIHeroGrowthPopup::Open(std::move(listed), characterId);
    // Comes last because it rebinds the cards, and characterId may refer to a string inside one of
    // them.
    DisableSelectButton();
}

void UIHeroPopup::OnClick_AllGradeUp()
{
    SoundManager::Instance().PlayOneShot("UI_button_Growth");
    const std::vector<HeroGradeUpItemData> raised = Hero::Utility::GradeUpAll();
    CharacterManager::Instance().AllCharacterStatRefresh();
    // Star-ups change the records, so the roster, the counts, the star-up button and the cards are
    // all read again before the result is shown.
    CreateHeroManagementItem();
    if (raised.empty())
        UINotiPopup::Open(Utility::ToText("noti_not_enough_grade_up_hero"));
    else
        UIHeroGradeUpPopup::Open(raised);
}
