#pragma once

#include "core/types/S.h"
#include "data/tables/ShopTables.h"

/// What buying a product for money does to the records. The product alone decides that, not the
/// screen that sold it, since a payment may be reported after a restart.
namespace Shop::Utility {

// The products that bring more than their listed rewards.
inline constexpr const char* AdsPackage = "package_1";
inline constexpr const char* FigurePackage = "package_figure";
inline constexpr const char* EventPackage = "package_event";
/// The item of the hero who comes with the event package.
inline constexpr const char* EventHero = "character_21";

std::vector<S::ItemStruct> GetRewards(const ShopInformation& product);
/// "₩5,500".
std::string GetPriceText(const ShopInformation& product);
/// A product that has no counter yet has its whole limit left.
int GetPurchasesLeft(const ShopInformation& product);
/// Never true of a product without a limit.
bool IsSoldOut(const ShopInformation& product);
/// Takes one purchase off the product's counter.
void CountPurchase(const ShopInformation& product);

/// Makes every change that a paid purchase brings, and gives the items granted. It refuses nothing:
/// the money has been taken.
std::vector<S::ItemStruct> GrantPurchase(const ShopInformation& product);
/// Ends the opening event, unless buying its package has.
void DeclineEventPackage();

} // namespace Shop::Utility
