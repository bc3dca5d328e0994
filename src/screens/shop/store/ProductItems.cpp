/*
 * Builds the shop's product rows and tiles and fills them. Layout makes the widgets that the
 * fields refer to; Initialize then looks the product up by shopIndex, fills the shared parts and
 * hands over to the kind's own Refresh. Limited rows run Refresh again when their popup closes, so
 * the sold-out state follows the purchase. A row keeps only the index and looks the product up at
 * each use.
 */
#include "screens/shop/store/ProductItems.h"

#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/ShopCatalogue.h"
#include "player/rules/ShopLabels.h"
#include "player/rules/ShopPurchase.h"
#include "screens/shop/store/UIAdsPackagePopup.h"
#include "screens/shop/store/UIFigurePackagePopup.h"
#include "screens/shop/store/UIPackagePopup.h"
#include "screens/shop/store/UIPurchasePopup.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;
using namespace Shop::Utility;

const ShopInformation& ProductItem::Product() const
{
    return DataManager::Require<ShopInformation>(shopIndex);
}

Node ProductItem::PriceButton(ui::Handler onClick)
{
    return Button(theme::Yellow, Label(costText, theme::Yellow.text), std::move(onClick));
}

Node ProductItem::Tag()
{
    return Image(label).Size(96, 44).Children(
        {Label(labelText, theme::Small.Centered()).At(Anchor::Center)});
}

Node ProductItem::ValueBadge(float side)
{
    return Image(valuableLabel)
        .Size(side)
        .Children({Label(valuableText, theme::Small.Centered()).At(Anchor::Center)});
}

void ProductItem::Initialize()
{
    const ShopInformation& product = Product();
    bg->SetSprite(::Utility::GetSprite(E::AtlasType::Shop, product.bg_name));
    nameText->SetText(ProductPopup::NameOf(product));
    costText->SetText(GetPriceText(product));
    ShowLabels();
    Refresh();
}

void ProductItem::ShowLabels()
{
    // The text sits inside its plate, so hiding the plate for none hides any old text too, and no
    // text key is built for it.
    const auto show = [](ui::Image& plate, ui::Label& text, Sprite picture, E::ShopLabelType kind) {
        plate.SetActive(kind != E::ShopLabelType::none);
        plate.SetSprite(picture);
        if (kind != E::ShopLabelType::none)
            text.SetText(Loc(Format("ui_text_shop_{0}", kind)));
    };
    const std::vector<std::string>& labels = Product().label;
    const LabelImages images = GetLabelImage(labels);
    show(*label, *labelText, images.tag, GetLabel(labels));
    show(*valuableLabel, *valuableText, images.badge, GetValuableLabel(labels));
}

Node UICurrencyProductItem::Layout()
{
    return Column({.style = theme::Card, .height = 324, .pad = 12, .gap = 6},
        Stack({.style = theme::Rarity(E::Rarity::rare), .grow = 1},
            Image(bg).Size(160).At(Anchor::Center, {0, -10}),
            Label(amountText, theme::Heading.Centered()).Dock(Anchor::Bottom).Margin(8)),
        Label(nameText, theme::Small.Centered()).Height(36),
        PriceButton(UI_CLICK(OnClick_Purchase)), Tag().At(Anchor::TopLeft, {2, 2}),
        ValueBadge(84).At(Anchor::TopRight));
}

void UICurrencyProductItem::Refresh()
{
    amountText->SetText(Format("x{0}", Product().amount.at(0)));
}

void UICurrencyProductItem::OnClick_Purchase()
{
    // No close action is passed: a currency tile shows nothing that a purchase changes.
    UIPurchasePopup::Open(shopIndex);
}

// The number of tiles is fixed here, at layout; Refresh fills them in order and hides the rest.
Node LimitedProductItem::RewardTiles(int count, float side)
{
    return Row({.gap = 8}, Each(count, [&](int) {
        return Embed<UIInventoryItem>(side, UIInventoryItem::Tap::SimpleDetail).As(rewardItems);
    }));
}

bool LimitedProductItem::IsSoldOut() const
{
    return Shop::Utility::IsSoldOut(Product());
}

void LimitedProductItem::Refresh()
{
    // Runs before both sold-out tests, so that they judge by the seeded limit.
    SeedLimit(Product());
    SetActive(!IsSoldOut());
    // Emitted on each refresh that finds the row sold out, not only on the change, so a listener
    // must bear repeated calls.
    if (IsSoldOut())
        onSoldOut.Emit();

    const std::vector<S::ItemStruct> rewards = GetRewards(Product());
    auto reward = rewards.begin();
    // Pairs tiles with rewards until either runs out. Two rewards on three tiles fill the first
    // two and hide the third; five rewards on three tiles show the first three.
    for (const Ref<UIInventoryItem>& tile : rewardItems) {
        tile->SetActive(reward != rewards.end());
        if (reward != rewards.end())
            tile->InitializeCounted(*reward++);
    }
}

std::function<void()> LimitedProductItem::StateRefresh()
{
    // The popup may close after the row has gone, so the Ref is tested when the action runs. The
    // action runs without a purchase too, which merely repeats the refresh.
    return [self = Ref<LimitedProductItem>(this)] {
        if (self)
            self->Refresh();
    };
}

Node UIDailyWeekProductItem::Layout()
{
    return Row({.style = theme::Card, .pad = 12, .gap = 14},
        Stack({.style = theme::Tile, .width = 140, .height = 140}, Image(bg).Fill().Margin(6)),
        Column({.grow = 1, .gap = 10}, Label(nameText, theme::Heading), RewardTiles(3, 88)),
        Column({.width = 176, .gap = 6}, Label(limitText, theme::Small.Centered()),
            PriceButton(UI_CLICK(OnClick_Purchase))),
        Tag().At(Anchor::TopLeft, {2, 2}), ValueBadge(76).At(Anchor::BottomLeft, {86, -2}));
}

void UIDailyWeekProductItem::Refresh()
{
    // The base seeds the limit, so the purchases left are read after it.
    LimitedProductItem::Refresh();
    const ShopInformation& product = Product();
    const bool isDaily = product.reset_type == E::ContentsResetTerm::Daily;
    // With a limit of 0 the count is hidden, though its text is still set. A reset type other than
    // Daily takes the weekly wording.
    limitText->SetActive(product.limit > 0);
    limitText->SetText(
        Loc(isDaily ? "ui_text_shop_daily_limit_format" : "ui_text_shop_week_limit_format",
            GetPurchasesLeft(product), product.limit));
}

void UIDailyWeekProductItem::OnClick_Purchase()
{
    PlayClickSound();
    UIPurchasePopup::Open(shopIndex, StateRefresh());
}

Node UIPackageProductItem::Layout()
{
    return Stack({.height = 255}, Image(bg).Fill(),
        Column({.pad = {24, 18}, .gap = 8, .align = Align::Start, .justify = Justify::Center},
            Row({.gap = 10}, Label(nameText, theme::Heading.Sized(32)), Tag()), RewardTiles(4, 84),
            PriceButton(Purchase()).Size(200, 68)),
        ValueBadge(100).At(Anchor::TopRight, {-10, 10}));
}

// Chosen while Layout runs, from the shopIndex given to the constructor. The ads and figure popups
// check a paid flag of their own before they open; the general popup has no such check.
ui::Handler UIPackageProductItem::Purchase()
{
    if (shopIndex == AdsPackage)
        return UI_CLICK(OnClick_AdsRemovePurchase);
    if (shopIndex == FigurePackage)
        return UI_CLICK(OnClick_FigurePurchase);
    return UI_CLICK(OnClick_PackagePurchase);
}

void UIPackageProductItem::OnClick_PackagePurchase()
{
    PlayClickSound();
    UIPackagePopup::Open(shopIndex, StateRefresh());
}

void UIPackageProductItem::OnClick_AdsRemovePurchase()
{
    PlayClickSound();
    UIAdsPackagePopup::Open(shopIndex, StateRefresh());
}

void UIPackageProductItem::OnClick_FigurePurchase()
{
    PlayClickSound();
    UIFigurePackagePopup::Open(shopIndex, StateRefresh());
}
