/*
 * Shows the free product of one shop category and lets the player claim it. `Refresh` derives the
 * whole look from the product and its claimed state, and a click claims and then calls `Refresh`
 * again.
 */
#include "screens/shop/store/FreeProductItem.h"

#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "player/rules/ShopCatalogue.h"
#include "player/rules/ShopPurchase.h"
#include "screens/shop/store/ProductPopup.h"
#include "server/BackendManager.h"
#include "widgets/ClaimedMark.h"
#include "widgets/UIInventoryItem.h"
#include "widgets/UIRewardPopup.h"

using namespace ui::nodes;
using namespace Shop::Utility;

Node FreeProductItem::Layout()
{

    return Row({.style = theme::Selected, .pad = 12, .gap = 14}, Image(freeItemBg).Size(140),
        Column({.grow = 1, .gap = 10}, Label(nameText, theme::Heading),
            Row({.gap = theme::Gap},
                Stack(Embed(freeItem, 88.f, UIInventoryItem::Tap::SimpleDetail),
                    ClaimedMark(52).As(itemDimmedImage)),
                Label(descText, theme::Small.Wrapped()).Grow())),
        Column({.width = 176},
            Button(freeButton, theme::Green, Loc("ui_text_shop_free"), UI_CLICK(OnClick_FreeItem))
                .Children({RedDot()}),
            Label(claimedText, Loc("ui_text_shop_claimed"), theme::Gain.Centered())))
        .As(card);
}

void FreeProductItem::Refresh()
{
    const ShopInformation* product = FindFreeProduct(category);
    // A category without a free product hides the whole item, and nothing below may touch the null
    // pointer.
    SetActive(product != nullptr);
    if (!product)
        return;
    SeedFreeProduct(*product);
    const bool isClaimed = !CanClaimFreeProduct(*product);
    card->SetStyle(isClaimed ? theme::Card : theme::Selected);
    freeButton->SetActive(!isClaimed);
    claimedText->SetActive(isClaimed);
    itemDimmedImage->SetActive(isClaimed);
    // Each background needs two sprites: a `bg_name` of "gift" uses "gift" while it can be claimed
    // and "gift_soldout" afterwards.
    freeItemBg->SetSprite(
        ::Utility::GetSprite(E::AtlasType::Shop, product->bg_name + (isClaimed ? "_soldout" : "")));
    nameText->SetText(ProductPopup::NameOf(*product));
    descText->SetText(Loc(product->loc_desc));
    // Only the first reward is shown, and the list must hold at least one, as `front` on an empty
    // container is undefined.
    freeItem->InitializeCounted(GetRewards(*product).front());
}

void FreeProductItem::OnClick_FreeItem()
{
    PlayClickSound();
    const ShopInformation* product = FindFreeProduct(category);
    // A missing product and a refused claim both end as `nullopt`, so neither syncs nor shows a
    // reward.
    if (const auto gift = product ? ClaimFreeProduct(*product) : std::nullopt) {
        BackendManager::Instance().Sync();
        UIRewardPopup::Open({*gift});
    }
    // Runs after a refusal as well, so the button matches the current state again.
    Refresh();
}
