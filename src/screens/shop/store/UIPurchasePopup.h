#pragma once

#include "screens/shop/store/ProductPopup.h"

/// Sells any product, with a tile for each of its rewards.
class UIPurchasePopup : public ProductPopup {
public:
    static void Open(const std::string& shopIndex, std::function<void()> onCloseAction = {});

protected:
    ui::Node Layout() override;
    void Show(const ShopInformation& product) override;

private:
    UI_FIELD(ui::Label, nameText, descText);
    UI_FIELD(ui::Widget, contents);
};
