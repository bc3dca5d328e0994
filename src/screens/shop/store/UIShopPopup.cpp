/*
 * Lays the shop out as a titled head over a tab group, which the popup's own methods then drive by
 * tab position.
 */
#include "screens/shop/store/UIShopPopup.h"

#include "core/ui/Kit.h"
#include "screens/shop/store/ShopPages.h"
#include "widgets/RedpointNode.h"

using namespace ui::nodes;

Node UIShopPopup::Layout()
{
    using enum E::RedNotiType;
    // The order here is the index GotoTab takes: 0 packages, 1 daily and weekly, 2 currency.
    return FullPage(PageHead(Row({.gap = 16}, Image("Lobby/ui_icon_shop").Size(64),
                        Label(Loc("ui_text_menu_shop"), theme::Title),
                        Label(Loc("ui_text_shop_greeting"), theme::Muted.Right()).Grow())),
        PageBody(Tabs(tabGroup,
            {{Loc("ui_text_shop_tab_package"), Embed<PackagePage>()},
                {Loc("ui_text_shop_tab_daily_week"), Embed<DailyWeekPage>(),
                    RedPoint({Daily_Week_Free})},
                {Loc("ui_text_shop_tab_currency"), Embed<CurrencyPage>(),
                    RedPoint({Currency_Free})}})));
}
