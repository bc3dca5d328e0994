/*
 * Presents the figure package through the frame and purchase steps of ProductPopup. Open checks
 * the player's paid flag first. Two of the benefit lines take their numbers from the product, one
 * from a global setting, and one is fixed text.
 */
#include "screens/shop/store/UIFigurePackagePopup.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

using namespace ui::nodes;

void UIFigurePackagePopup::Open(const std::string& shopIndex, std::function<void()> onCloseAction)
{
    if (!PlayerUtil::GetPlayerInformation().paid_figure_ads)
        OpenAs<UIFigurePackagePopup>(shopIndex, std::move(onCloseAction));
}

Node UIFigurePackagePopup::Layout()
{
    return PackageFrame({Benefit(Image("Goods/ui_icon_dia"), Label(text1, theme::Heading)),
        Benefit(Image("Goods/ui_icon_figure_coin"), Label(text2, theme::Heading)),
        Benefit(Image("Lobby/ui_icon_clock"),
            Label(Loc("ui_text_figure_package_text_3"), theme::Heading)),
        Benefit(Image("Lobby/ui_icon_figure"), Label(text4, theme::Heading))});
}

void UIFigurePackagePopup::Show(const ShopInformation& product)
{
    text1->SetText(Loc("ui_text_figure_package_text_1", FormatNumber(product.amount.at(0), "N0")));
    text2->SetText(Loc("ui_text_figure_package_text_2", FormatNumber(product.amount.at(1), "N0")));
    // This number comes from the global settings, not from the product, so a change there alters
    // this line without touching the package.
    text4->SetText(Loc("ui_text_figure_package_text_4",
        Utility::GetGlobalSettingInt("figure_coin_max_charge_bm")));
}
