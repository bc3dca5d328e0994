/*
 * Joins the shop's screens to the purchase service of BackendManager. Connect installs Grant,
 * which puts the goods in the records and then shows and logs them. Buy starts a payment and
 * passes its outcome on to the caller, while RedeemUnfinished asks the service for leftover
 * payments, as happens on each load of the InGame scene. Connect has to run before either, since
 * it supplies the Grant they depend on.
 */
#include "screens/shop/store/PurchaseFlow.h"

#include "core/scene/SceneManager.h"
#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/UIAlertPopup.h"
#include "data/Tables.h"
#include "engine/base/Log.h"
#include "player/rules/ShopPurchase.h"
#include "screens/main/menu/UIPlayerInformation.h"
#include "screens/shop/store/ProductPopup.h"
#include "screens/shop/store/UIEventPackagePopup.h"
#include "server/BackendManager.h"
#include "server/reports/BackendGameLog.h"
#include "server/store/BackendPurchase.h"
#include "widgets/UINotiPopup.h"
#include "widgets/UIRewardPopup.h"

using ui::nodes::Loc;

namespace PurchaseFlow {
namespace {

using namespace Shop::Utility;

void Celebrate(const ShopInformation& product, const std::vector<S::ItemStruct>& items)
{
    UIManager& screens = UIManager::Instance();
    PlayClickSound();
    // This has to precede OpenByGroup: the offer's closing is queued first so that it waits behind
    // the rewards.
    if (product.index == EventPackage)
        if (auto* offer = screens.FindOpenPopup<UIEventPackagePopup>())
            offer->CloseAfterRewards();
    UIRewardPopup::OpenByGroup(items);
    if (product.index == AdsPackage)
        if (auto* bar = screens.GetUI<UIPlayerInformation>())
            bar->AdsBuffRefresh();
}

void LogPackage(const ShopInformation& product)
{
    // The ads and figure packages stay out of this log even if their category is package.
    if (product.shop_category == E::ShopCategory::package && product.index != AdsPackage &&
        product.index != FigurePackage)
        BackendManager::Instance().GameLog().GameLogInsert(
            E::LogType::PackagePopup, {{product.index, 1}});
}

bool Grant(const std::string& productId)
{
    const auto* product = DataManager::GetData<ShopInformation>(productId);
    // An id that is not in the table grants nothing and reports false.
    if (!product)
        return false;
    const std::vector<S::ItemStruct> items = GrantPurchase(*product);
    // The goods are in the records now, and no fault on the screen may have them granted again.
    Log::Guard("showing a purchase", [&] {
        Celebrate(*product, items);
        LogPackage(*product);
    });
    // Stays true when the display failed, since the goods were granted before it.
    return true;
}

void ShowUnreadable()
{
    UIAlertPopup::Open()
        .SetText(Loc("ui_text_notify"), Loc("ui_alert_store_unreadable"), Loc("ui_text_accept"))
        .DeactiveCancleButton()
        .Active();
}

void ShowFailure()
{
    UIAlertPopup::Open()
        .SetText(Loc("ui_alert_purchase_failed"), Loc("ui_alert_purchase_failed_desc"),
            Loc("ui_text_accept"), Loc("ui_text_cancel"))
        .DeactiveCancleButton()
        .Active();
}

} // namespace

void Connect()
{
    BackendManager::Instance().Purchase().grant = Grant;
    BackendManager::Instance().Purchase().tellUnreadable = ShowUnreadable;
    // Each call of Connect adds another subscription, so a second call would redeem twice per
    // battle load.
    SceneManager::Instance().sceneLoaded.Subscribe([](std::string_view scene) {
        if (scene == SceneName::InGame)
            RedeemUnfinished();
    });
}

void Buy(const ShopInformation& product, std::function<void()> onBought)
{
    // Checked again here, as the popup set its button state when it was opened and the limit may
    // have been used up since. onBought is not run on this path.
    if (IsSoldOut(product)) {
        UINotiPopup::Open(::Utility::ToText("ui_text_purchase_limit_reached"));
        return;
    }
    BackendManager::Instance().Purchase().Buy(
        {product.index, ProductPopup::NameOf(product), GetPriceText(product)},
        [onBought = std::move(onBought)](PurchaseOutcome outcome) {
            if (outcome == PurchaseOutcome::Granted)
                onBought();
            // A cancel is a failure of the payment too. An alert that is up already tells of the
            // server's failure, and leads to the title.
            else if (!UIManager::Instance().FindOpenPopup<UIAlertPopup>())
                ShowFailure();
        });
}

void RedeemUnfinished()
{
    BackendManager::Instance().Purchase().RedeemUnfinished();
}

} // namespace PurchaseFlow
