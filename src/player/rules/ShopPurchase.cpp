/*
 * Carries out a paid purchase on the player's records and answers questions about price and stock.
 * GrantPurchase leads: it gathers the items, switches on lasting perks, drops the items, takes one
 * off the product's counter and adds to the wallet's totals. It does not check IsSoldOut, so a
 * caller that wants to stop a sale has to ask before payment.
 */
#include "player/rules/ShopPurchase.h"

#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "engine/base/Format.h"
#include "player/Counting.h"
#include "player/PlayerUtil.h"
#include "player/records/OpeningEvent.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/FigureUtility.h"
#include "player/rules/Items.h"
#include "player/rules/ShopCatalogue.h"

namespace Shop::Utility {
namespace {

void SwitchOnPerks(const std::string& productId)
{
    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    if (productId == AdsPackage) {
        player.ads_paid = true;
    } else if (productId == FigurePackage) {
        player.paid_figure_ads = true;
        int& countdown = player.get_figure_coin_remain_total_seconds;
        // The purchase can only shorten the running wait: one that is already below the new length
        // stays as it is.
        countdown = std::min(countdown, Figure::Utility::GetCoinSeconds());
    } else if (productId == EventPackage) {
        player.eventPackagePaid = OpeningEvent::Bought;
        PlayerUtil::GetPlayerTracking().draco_package_remain_seconds = -1;
    }
}

} // namespace

std::vector<S::ItemStruct> GetRewards(const ShopInformation& product)
{
    return ::Utility::GetItemStructs(product.reward_ids, product.amount);
}

std::string GetPriceText(const ShopInformation& product)
{
    return Format("₩{0:N0}", ExtensionContainer::Truncate(product.cost_w));
}

int GetPurchasesLeft(const ShopInformation& product)
{
    return PlayerUtil::GetPlayerInformation().shop_limit_dict.ValueOr(product.index, product.limit);
}

bool IsSoldOut(const ShopInformation& product)
{
    // The limit is tested first because a product with a limit of 0 and no counter also has 0
    // left, and would look sold out.
    return product.limit > 0 && GetPurchasesLeft(product) <= 0;
}

void CountPurchase(const ShopInformation& product)
{
    // Seeding first makes the first purchase count: a limit of 3 becomes a counter of 3 and then
    // 2. A product without a limit gets no counter, and normally nothing is taken off.
    SeedLimit(product);
    if (int* left = PlayerUtil::GetPlayerInformation().shop_limit_dict.Find(product.index))
        AddToCount(*left, -1);
}

std::vector<S::ItemStruct> GrantPurchase(const ShopInformation& product)
{
    std::vector<S::ItemStruct> items = GetRewards(product);
    // The hero is not among the listed rewards and is put in front, so he comes first in the items
    // returned too.
    if (product.index == EventPackage)
        items.insert(items.begin(), ::Utility::GetItemStruct(EventHero, 1));

    SwitchOnPerks(product.index);
    ::Utility::GetDrops(items);
    CountPurchase(product);

    PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    AddToCount(wallet.mileage, product.mileage);
    AddToCount(wallet.vip_point, product.vip_point);
    // The total uses the same truncated price that GetPriceText shows.
    AddToCount(wallet.paid_money, ExtensionContainer::Truncate(product.cost_w));
    wallet.paid_product.push_back(product.index);
    return items;
}

void DeclineEventPackage()
{
    // A purchase is final: declining afterwards must not turn Bought into Over.
    if (int& state = PlayerUtil::GetPlayerInformation().eventPackagePaid;
        state != OpeningEvent::Bought)
        state = OpeningEvent::Over;
}

} // namespace Shop::Utility
