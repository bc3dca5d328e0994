/*
 * Picks the products for the shop's pages out of the shop table and handles the free gifts. Pages
 * and gifts share Select, which filters by category and a further test. How often something can
 * still be taken is kept in the player's shop_limit_dict, which counts down and is also used for
 * paid purchases. A gift is found, seeded with one claim, and set to 0 when claimed.
 */
#include "player/rules/ShopCatalogue.h"

#include "data/Tables.h"
#include "engine/base/Format.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/Items.h"
#include "player/rules/ShopPurchase.h"

namespace Shop::Utility {
namespace {

// The products point at the table's own rows, so they are valid only as long as the table stays
// loaded and unchanged.
Products Select(E::ShopCategory category, const auto& isWanted)
{
    Products products;
    for (const auto& product : DataManager::GetDataEnumerable<ShopInformation>()) {
        if (product.shop_category == category && isWanted(product))
            products.push_back(&product);
    }
    return products;
}

bool IsFree(const ShopInformation& product)
{
    return product.payment == E::Payment::free;
}

auto& Counters()
{
    return PlayerUtil::GetPlayerInformation().shop_limit_dict;
}

} // namespace

Products GetPackages()
{
    return Select(E::ShopCategory::package,
        [](const ShopInformation& product) { return product.index != EventPackage; });
}

Products GetDailyWeekProducts(E::ContentsResetTerm term)
{
    return Select(E::ShopCategory::daily_week, [term](const ShopInformation& product) {
        // Here every value of show but 0 lists the product, whereas the currency page below asks
        // for exactly 1.
        return !IsFree(product) && product.reset_type == term && product.show != 0;
    });
}

Products GetCurrencyProducts()
{
    return Select(E::ShopCategory::currency,
        [](const ShopInformation& product) { return !IsFree(product) && product.show == 1; });
}

void SeedLimit(const ShopInformation& product)
{
    // A product without a limit gets no counter, and a counter that exists keeps what is left: 1
    // of 3 is not raised to 3 again.
    if (product.limit > 0)
        Counters().try_emplace(product.index, product.limit);
}

const ShopInformation* FindFreeProduct(E::ShopCategory category)
{
    const Products gifts = Select(category, [](const ShopInformation& product) {
        // A gift without rewards is passed over, because claiming takes the first reward.
        return IsFree(product) && !product.reward_ids.empty();
    });
    return gifts.empty() ? nullptr : gifts.front();
}

void SeedFreeProduct(const ShopInformation& product)
{
    Counters().try_emplace(product.index, 1);
}

bool CanClaimFreeProduct(const ShopInformation& product)
{
    // A gift that was never seeded counts as having its one claim left.
    return Counters().ValueOr(product.index, 1) > 0;
}

std::optional<S::ItemStruct> ClaimFreeProduct(const ShopInformation& product)
{
    if (!CanClaimFreeProduct(product))
        return std::nullopt;
    // Read before the counter is cleared, since at throws on an empty list and the claim would
    // otherwise be lost.
    const S::ItemStruct gift = GetRewards(product).at(0);
    Counters()[product.index] = 0;
    ::Utility::GetDrop(gift);
    // The notice is checked only after the counter is 0, so that it sees the gift as taken.
    RedNotiManager::Instance().CheckFreeProduct();
    return gift;
}

std::string GetDailyResetText(TimeSpan left)
{
    // The reset itself waits for the next save, so its time may have passed.
    left = std::max(left, TimeSpan());
    return Format("{0}H {1}M", left.Hours(), left.Minutes());
}

std::string GetWeekResetText(TimeSpan left)
{
    left = std::max(left, TimeSpan());
    // 29 hours gives "1D 5H" and exactly one hour "0D 1H"; below that it changes to minutes and
    // seconds.
    return left >= TimeSpan::FromHours(1) ? Format("{0}D {1}H", left.Days(), left.Hours())
                                          : Format("{0}M {1}S", left.Minutes(), left.Seconds());
}

} // namespace Shop::Utility
