#pragma once

#include "screens/shop/store/ProductPopup.h"

/// The limited offer of the opening event's hero. Closing it ends the event, and leaves the event
/// scene for the battle.
class UIEventPackagePopup : public ProductPopup {
public:
    static void Open() { UIManager::Open<UIEventPackagePopup>(); }

    void Initialize() override;
    void Close() override;
    /// Queues its own closing, behind the reward popups that are queued next.
    void CloseAfterRewards();

protected:
    ui::Node Layout() override;
    void Show(const ShopInformation& product) override;
    void OnBought() override {}

private:
    UI_FIELD(ui::Label, diaAmountText, ticketAmountText);
};
