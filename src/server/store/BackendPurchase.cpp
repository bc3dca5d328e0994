/*
 * Takes a store payment through checking, granting, saving and finishing. Buy and RedeemUnfinished
 * both lead to Redeem, which notes the payment in `unsaved`, runs `grant` and asks for a save.
 * OnPaymentsSaved finishes the payment at the store once a save that carried it is stored.
 */
#include "server/store/BackendPurchase.h"

#include "engine/base/Log.h"
#include "player/PlayerData.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "server/rank/BackendRank.h"
#include "services/backend/BackendClient.h"

void BackendPurchase::Buy(
    const StoreProduct& product, const std::function<void(PurchaseOutcome)>& onDone)
{
    manager.services.store.Purchase(
        PlayerData::Instance().UId(), product, [this, onDone](const StorePurchase& purchase) {
            const PurchaseOutcome outcome = purchase.payment && Redeem(*purchase.payment)
                ? PurchaseOutcome::Granted
                : purchase.cancelled ? PurchaseOutcome::Cancelled
                                     : PurchaseOutcome::Failed;
            if (onDone)
                onDone(outcome);
        });
}

void BackendPurchase::RedeemUnfinished()
{
    const auto payments = manager.services.store.Unfinished(PlayerData::Instance().UId());
    // The exchange stands last, so the flag is set only when there is a handler to call.
    if (!payments && tellUnreadable && !std::exchange(toldUnreadable, true))
        tellUnreadable();
    for (const auto& payment : payments.value_or(std::vector<StoreTransaction>{}))
        Redeem(payment);
}

bool BackendPurchase::Redeem(const StoreTransaction& payment)
{
    if (!grant || !manager.CanSave() || unsaved.contains(payment.id))
        return false;
    const auto redeemed = manager.services.backend.Call(&Backend::IsPurchaseRedeemed, payment.id);
    if (!redeemed.IsSuccess()) {
        manager.Error().Fail("Checking a purchase", redeemed);
        return false;
    }
    // An earlier save has stored this payment, but the store still reports it, as when the game
    // stopped between the two steps. Only the finishing is left to do.
    if (redeemed.value) {
        manager.services.store.Finish(payment.id);
        return false;
    }
    // Noted first, so that even a save made from inside the grant carries the payment.
    unsaved.insert(payment.id);
    bool granted = false;
    Log::Guard("granting a purchase", [&] { granted = grant(payment.productId); });
    if (!granted) {
        unsaved.erase(payment.id);
        return false;
    }
    manager.Sync();
    manager.Rank().PaymentRankInsert();
    return true;
}

void BackendPurchase::OnPaymentsSaved(const std::vector<std::string>& transactionIds)
{
    // An id that was already removed erases 0 entries, so a repeated report does not finish it
    // twice.
    for (const std::string& id : transactionIds)
        if (unsaved.erase(id) > 0)
            manager.services.store.Finish(id);
}
