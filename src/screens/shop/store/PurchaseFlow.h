#pragma once

#include <functional>

struct ShopInformation;

/// The one road from a purchase button to the goods. It outlives the popups: a payment is granted
/// and celebrated even if its popup has closed, or the game has restarted since.
namespace PurchaseFlow {

/// Tells the server layer how payments are granted, and has those left over from an earlier run
/// granted whenever the battle opens. Called once, at boot.
void Connect();

/// Refuses a product that is sold out, and else asks the store. A payment that fails, a cancel
/// among them, raises the purchase-failed alert; `onBought` runs after one that was granted.
void Buy(const ShopInformation& product, std::function<void()> onBought);
/// Grants what was paid for but never stored.
void RedeemUnfinished();

} // namespace PurchaseFlow
