#pragma once

#include "screens/standins/UIPromptPopup.h"
#include "services/store/StoreService.h"

/// The test store's sheet. Replies with whether the player confirmed the purchase.
class UITestStorePopup : public UIPromptPopup<bool> {
public:
    UITestStorePopup(std::function<void(bool)> onReply, StoreProduct product)
        : UIPromptPopup(std::move(onReply)), product(std::move(product))
    {
    }

protected:
    ui::Node Layout() override;

private:
    void OnClick_Confirm();

    StoreProduct product;
    UI_FIELD(ui::Button, confirmButton, cancelButton);
};
