/*
 * Fills a product popup and starts its purchase. Initialize sets what the kinds share and ends
 * with the kind's own Show. The button hands the product to PurchaseFlow, and a success comes back
 * through OnBought, which closes the popup unless a kind overrides it.
 */
#include "screens/shop/store/ProductPopup.h"

#include "core/resources/AtlasContainer.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/ShopPurchase.h"
#include "screens/shop/store/PurchaseFlow.h"

using namespace ui::nodes;

std::string ProductPopup::NameOf(const ShopInformation& product)
{
    // An empty amount list gives 0 in place of the first amount.
    return Utility::ToText(product.loc_name, product.amount.empty() ? 0 : product.amount.front());
}

Node ProductPopup::PackageFrame(std::vector<Node> benefits)
{
    const Node banner = Stack({.height = 231}, Image(bg).Fill(),
        Label(bannerText, theme::Heading.Wrapped().Left()).Width(290).At(Anchor::Left, {24, 0}));
    return DialogFrame(Label(title, theme::Title), {.width = 664},
        {banner, Column({.gap = 8}, Node::Many(std::move(benefits))), PurchaseButton()});
}

Node ProductPopup::Benefit(Node icon, Node text)
{
    return Row({.style = theme::Well, .pad = {16, 8}, .gap = 16}, icon.Size(60), text.Grow());
}

Node ProductPopup::PurchaseButton()
{
    return Button(iAPButton, theme::Yellow, Label(costText, theme::Yellow.text.Sized(36)),
        UI_CLICK(OnClick_Purchase))
        .Size(340, 92)
        .Margin({0, 8, 0, 0})
        .Self(Align::Center);
}

void ProductPopup::Initialize(const std::string& productId, std::function<void()> closeAction)
{
    shopIndex = productId;
    onCloseAction = std::move(closeAction);

    const auto& product = DataManager::Require<ShopInformation>(shopIndex);
    costText->SetText(Shop::Utility::GetPriceText(product));
    iAPButton->SetState(!Shop::Utility::IsSoldOut(product));
    // PackageFrame is what binds bg, title and bannerText, so in a popup with another layout all
    // three are unset and are skipped together.
    if (bg) {
        title->SetText(NameOf(product));
        bannerText->SetText(Loc(product.loc_desc));
        bg->SetSprite(Utility::GetSprite(E::AtlasType::Shop, product.bg_name));
    }
    Show(product);
}

void ProductPopup::OnClick_Purchase()
{
    PlayClickSound();
    // The answer may come after the popup has gone; the Ref is then empty and OnBought is not
    // called.
    PurchaseFlow::Buy(
        DataManager::Require<ShopInformation>(shopIndex), [self = Ref<ProductPopup>(this)] {
            if (self)
                self->OnBought();
        });
}

void ProductPopup::Close()
{
    // A second call while closing ends here, so the close action is not run twice.
    if (IsClosing())
        return;
    BasePopup::Close();
    if (onCloseAction)
        onCloseAction();
}
