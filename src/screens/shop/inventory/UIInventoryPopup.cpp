/*
 * Builds the bag window from three tabbed pages and opens it on the tab number kept in LocalCache.
 * The pages do their own work; this window adds the tab bar and the red points.
 */
#include "screens/shop/inventory/UIInventoryPopup.h"

#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "player/notices/RedNotiManager.h"
#include "screens/shop/inventory/EquipementPage.h"
#include "screens/shop/inventory/HeroPiecePage.h"
#include "screens/shop/inventory/SpoilPage.h"
#include "widgets/RedpointNode.h"

using namespace ui::nodes;

Node UIInventoryPopup::Layout()
{
    using enum E::RedNotiType;
    // The order of the tabs gives the stored tab number its meaning: 0 is boxes, 1 equipment, 2
    // hero pieces. Inserting a tab in front would shift numbers already saved.
    return FullPage(PageHead(Row({.gap = theme::Gap}, Image("Lobby/ui_icon_inventory").Size(56),
                        Label(Loc("ui_text_menu_inventory"), theme::Title))),
        PageBody(Tabs(tabGroup,
            {{Loc("ui_text_inventory_tab_box"), Embed<SpoilPage>(), RedPoint({Inventory_Spoil})},
                {Loc("ui_text_inventory_tab_equip"), Embed<EquipementPage>()},
                {Loc("ui_text_inventory_tab_piece"), Embed<HeroPiecePage>(),
                    RedPoint({Inventory_Hero_Piece})}},
            BarAt::Bottom)));
}

void UIInventoryPopup::Initialize()
{
    // Without a stored number the window opens on the boxes.
    tabGroup->Initialize(LocalCache::Instance().inventoryTabCode.value_or(0));
    RedNotiManager::Instance().CheckInventory();
}
