/*
 * Presents a package with benefit lines that Layout makes hidden and Show reveals as rewards fill
 * them.
 */
#include "screens/shop/store/UIPackagePopup.h"

#include "core/ui/Kit.h"
#include "player/rules/Items.h"
#include "player/rules/ShopPurchase.h"

#include <ranges>

using namespace ui::nodes;

namespace {

constexpr int LineCount = 4;

} // namespace

void UIPackagePopup::Open(const std::string& shopIndex, std::function<void()> onCloseAction)
{
    OpenAs<UIPackagePopup>(shopIndex, std::move(onCloseAction));
}

Node UIPackagePopup::Layout()
{
    return PackageFrame({Each(LineCount,
        [this](int) { return Benefit(Image(icons), Label(descText, theme::Heading)).Hidden(); })});
}

void UIPackagePopup::Show(const ShopInformation& product)
{
    int line = 0;
    for (const auto& reward : Shop::Utility::GetRewards(product) | std::views::take(LineCount)) {
        icons[line]->SetSprite(Utility::GetItemIcon(reward));
        descText[line]->SetText(
            Loc("ui_text_shop_package_desc_" + reward.value, FormatNumber(reward.amount, "N0")));
        // The label's parent is its whole benefit line. The increment comes last, as both arrays
        // share the index.
        descText[line++]->Parent()->SetActive(true);
    }
}
