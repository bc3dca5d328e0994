#pragma once

#include "screens/shop/store/ProductPopup.h"

/// Sells the removal of advertisements.
class UIAdsPackagePopup : public ProductPopup {
public:
    /// Does nothing once they are removed.
    static void Open(const std::string& shopIndex, std::function<void()> onCloseAction = {});

protected:
    ui::Node Layout() override;
    void Show(const ShopInformation& product) override;

private:
    UI_FIELD(ui::Label, descText);
};
