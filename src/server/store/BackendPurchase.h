#pragma once

#include "services/store/StoreService.h"

#include <set>

class BackendManager;

enum class PurchaseOutcome { Granted, Cancelled, Failed };

/// Turns the store's payments into goods exactly once. A payment is marked redeemed by the same
/// write that stores what it granted, and only then finished at the store; until then the store
/// reports it again, also after a restart.
class BackendPurchase {
public:
    explicit BackendPurchase(BackendManager& manager) : manager(manager) {}

    /// Set by the shop: makes every change to the records that buying this product brings, and
    /// gives true, or changes nothing and gives false. The save and the payment ranking follow
    /// from here.
    std::function<bool(const std::string& productId)> grant;
    /// Set by the shop: tells the player that the store cannot read its unfinished payments. It is
    /// called once a sign-in.
    std::function<void()> tellUnreadable;

    /// Asks the store to sell the product. `onDone` hears whether it was paid and granted, or
    /// called off by the player; the popup that asked may have closed by then.
    void Buy(const StoreProduct& product, const std::function<void(PurchaseOutcome)>& onDone);
    /// Grants what was paid for but never stored. Call it once the battle can show rewards.
    void RedeemUnfinished();
    /// False when the payment was granted before, or cannot be now.
    bool Redeem(const StoreTransaction& payment);

    /// Granted, but not yet by a stored save.
    std::vector<std::string> UnsavedPayments() const { return {unsaved.begin(), unsaved.end()}; }
    void OnPaymentsSaved(const std::vector<std::string>& transactionIds);
    void Forget()
    {
        unsaved.clear();
        toldUnreadable = false;
    }

private:
    BackendManager& manager;
    std::set<std::string> unsaved;
    bool toldUnreadable = false;
};
