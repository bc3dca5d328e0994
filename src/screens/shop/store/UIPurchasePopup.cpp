/*
 * Sells a product in a plain dialog, with a tile for each of its rewards.
 */
#include "screens/shop/store/UIPurchasePopup.h"

#include "core/ui/Kit.h"
#include "player/rules/ShopPurchase.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

void UIPurchasePopup::Open(const std::string& shopIndex, std::function<void()> onCloseAction)
{
    OpenAs<UIPurchasePopup>(shopIndex, std::move(onCloseAction));
}

Node UIPurchasePopup::Layout()
{
    return DialogFrame(Label(nameText, theme::Title), {},
        {Label(descText, theme::Body.Centered()),
            Wrap({.style = theme::Well, .pad = 28, .gap = 16, .justify = Justify::Center})
                .As(contents),
            PurchaseButton()});
}

void UIPurchasePopup::Show(const ShopInformation& product)
{
    constexpr float tileSide = 120;
    // This layout does without PackageFrame, so the base skips the name and description and they
    // are set here.
    nameText->SetText(NameOf(product));
    descText->SetText(Loc(product.loc_desc));
    // Tiles are appended and none are cleared, so Show counts on running once per popup; OpenAs
    // initialises each popup once, when it creates it.
    for (const S::ItemStruct& reward : Shop::Utility::GetRewards(product)) {
        auto& tile = contents->Add<UIInventoryItem>(tileSide, UIInventoryItem::Tap::SimpleDetail);
        tile.InitializeCounted(reward);
    }
}
