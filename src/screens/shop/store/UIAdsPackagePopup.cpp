/*
 * Presents the ad-removal package through the frame and purchase steps of ProductPopup. Open
 * checks the player's paid flag first; Layout sets out three benefit lines, and Show fills the one
 * that depends on the product.
 */
#include "screens/shop/store/UIAdsPackagePopup.h"

#include "core/ui/Kit.h"
#include "data/tables/ShopTables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

using namespace ui::nodes;

void UIAdsPackagePopup::Open(const std::string& shopIndex, std::function<void()> onCloseAction)
{
    if (!PlayerUtil::GetPlayerInformation().ads_paid)
        OpenAs<UIAdsPackagePopup>(shopIndex, std::move(onCloseAction));
}

Node UIAdsPackagePopup::Layout()
{
    return PackageFrame({Benefit(Image("Goods/ui_icon_ad_remove"),
                             Label(Loc("ui_text_shop_package_desc_adremove2"), theme::Heading)),
        Benefit(Image("Lobby/ui_icon_ads_buff"),
            Label(Loc("ui_text_shop_package_desc_adremove3"), theme::Heading)),
        Benefit(Image("Goods/ui_icon_dia"), Label(descText, theme::Heading))});
}

void UIAdsPackagePopup::Show(const ShopInformation& product)
{
    // The diamonds are the second amount, at index 1, so the product needs at least two.
    descText->SetText(
        Loc("ui_text_shop_package_desc_adremove1", FormatNumber(product.amount.at(1), "N0")));
}
