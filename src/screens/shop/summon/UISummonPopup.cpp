/*
 * Hosts the three summon pages in a tab group and remembers the chosen tab. The number lives in
 * the local cache, not in the window, so it outlasts a closed popup; opening reads it, and a tab
 * choice writes it back. The same choice decides whether the tutorial hand points at the hero tab.
 */
#include "screens/shop/summon/UISummonPopup.h"

#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "screens/shop/summon/pages/UISummonEquipmentPage.h"
#include "screens/shop/summon/pages/UISummonHeroPage.h"
#include "screens/shop/summon/pages/UISummonPickUpPage.h"
#include "widgets/ContentsLock.h"
#include "widgets/RedpointNode.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

void UISummonPopup::Closed()
{
    if (auto* window = UIManager::Instance().FindOpenPopup<UISummonPopup>())
        window->Close();
}

Node UISummonPopup::Layout()
{
    using enum E::RedNotiType;
    const Node equipmentMarks = Node::Many({Locked(E::LockType::gacha_equip, {}).Fill(),
        RedPoint({EquipmenetSummonNormal1, EquipmenetSummonNormal10, EquipmenetSummonNormal30,
            EquipmenetSummonRare1, EquipmenetSummonRare10, EquipmenetSummonRare30})});
    // The guide's hero summons are made on the hero page, which the window may not open on. The
    // tabs sit on the bottom menu, so the hand comes from above.
    const Node heroMarks = Node::Many({RedPoint({HeroSummon1, HeroSummon10, HeroSummon30}),
        TutorialPointer(
            {E::TutorialNavigationType::GuideQuest}, {E::QuestClearType::gacha_char}, true)
            .As(heroTabPointer)});
    // Keep this order in step with EPage, whose values GetPage and GotoTab use as tab positions.
    return FullPage(PageBody(Tabs(tabGroup,
        {{Loc("ui_text_summon_tab_pickup"), Embed<UISummonPickUpPage>(), RedPoint({NewPickup})},
            {Loc("ui_text_summon_tab_hero"), Embed<UISummonHeroPage>(), heroMarks},
            {Loc("ui_text_summon_tab_equip"), Embed<UISummonEquipmentPage>(), equipmentMarks}})));
}

void UISummonPopup::Initialize()
{
    std::optional<int>& tabCode = LocalCache::Instance().summonTabCode;
    // tabCode is a reference into the cache, so this also stores PickUp when no tab was saved.
    tabCode = tabCode.value_or(static_cast<int>(EPage::PickUp));
    const auto pointAtHeroTab = [this](int chosen) {
        heroTabPointer->SetActive(chosen != static_cast<int>(EPage::Hero));
    };
    pointAtHeroTab(*tabCode);
    // The helper is captured by copy because it is a local that is gone by the time a tab is
    // tapped.
    tabGroup->Initialize(*tabCode, [pointAtHeroTab](int chosen) {
        LocalCache::Instance().summonTabCode = chosen;
        pointAtHeroTab(chosen);
    });
}
