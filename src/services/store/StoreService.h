#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A product as the store presents it.
struct StoreProduct {
    std::string id; ///< the index of its row in the shop table
    std::string name;
    std::string price;
};

/// One payment.
struct StoreTransaction {
    std::string id;
    std::string productId;
};

/// How an attempt to pay ended: a payment, or none and whether the player called it off.
struct StorePurchase {
    std::optional<StoreTransaction> payment;
    bool cancelled = false;
};

/// The platform's store. It remembers each payment, across restarts, until the game finishes it.
class StoreService {
public:
    using PurchaseCallback = std::function<void(const StorePurchase&)>;

    virtual ~StoreService() = default;

    /// `onDone` gets no payment when it was cancelled or failed.
    virtual void Purchase(
        const std::string& buyer, const StoreProduct& product, PurchaseCallback onDone) = 0;
    /// Oldest first; none when the store cannot read them.
    virtual std::optional<std::vector<StoreTransaction>> Unfinished(const std::string& buyer) = 0;
    virtual void Finish(const std::string& transactionId) = 0;
    /// Opens the game's own page, for a review or an update; false when there is none.
    virtual bool OpenStorePage() = 0;
};
