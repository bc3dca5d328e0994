#include "screens/shop/summon/UISummonPopup.h"

#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "screens/shop/summon/pages/UISummonEquipmentPage.h"
#include "screens/shop/summon/pages/UISummonHeroPage.h"
#include "screens/shop/summon/pages/UISummonPickUpPage.h"
#include "widgets/ContentsLock.h"
#include "widgets/RedpointNode.h"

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
    return FullPage(PageBody(Tabs(tabGroup,
        {{Loc("ui_text_summon_tab_pickup"), Embed<UISummonPickUpPage>(), RedPoint({NewPickup})},
            {Loc("ui_text_summon_tab_hero"), Embed<UISummonHeroPage>(),
                RedPoint({HeroSummon1, HeroSummon10, HeroSummon30})},
            {Loc("ui_text_summon_tab_equip"), Embed<UISummonEquipmentPage>(), equipmentMarks}})));
}

void UISummonPopup::Initialize()
{
    std::optional<int>& tabCode = LocalCache::Instance().summonTabCode;
    tabCode = tabCode.value_or(static_cast<int>(EPage::PickUp));
    tabGroup->Initialize(
        *tabCode, [](int chosen) { LocalCache::Instance().summonTabCode = chosen; });
}
