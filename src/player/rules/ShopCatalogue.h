#pragma once

#include "core/types/S.h"
#include "data/tables/ShopTables.h"
#include "engine/base/DateTime.h"

#include <optional>

/// What the shop's pages offer, in table order, and the gifts among it.
namespace Shop::Utility {

using Products = std::vector<const ShopInformation*>;

/// All but the event's, which has its own button.
Products GetPackages();
/// The paid products that are restocked at that term.
Products GetDailyWeekProducts(E::ContentsResetTerm term);
Products GetCurrencyProducts();
/// Gives a limited product its counter, unless it has one.
void SeedLimit(const ShopInformation& product);

/// Null when the category has none.
const ShopInformation* FindFreeProduct(E::ShopCategory category);
/// Gives a free product a counter of one claim, unless it has one.
void SeedFreeProduct(const ShopInformation& product);
bool CanClaimFreeProduct(const ShopInformation& product);
/// Grants the first reward, once in a period whatever the limit. Gives nothing when it is taken.
std::optional<S::ItemStruct> ClaimFreeProduct(const ShopInformation& product);

/// "2H 44M".
std::string GetDailyResetText(TimeSpan left);
/// "1D 5H", or "30M 0S" in the last hour.
std::string GetWeekResetText(TimeSpan left);

} // namespace Shop::Utility
