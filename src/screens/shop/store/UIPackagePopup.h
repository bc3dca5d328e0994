#pragma once

#include "screens/shop/store/ProductPopup.h"

/// Sells a package, with a line for each of its first four rewards.
class UIPackagePopup : public ProductPopup {
public:
    static void Open(const std::string& shopIndex, std::function<void()> onCloseAction = {});

protected:
    ui::Node Layout() override;
    void Show(const ShopInformation& product) override;

private:
    UI_ARRAY(ui::Image, icons);
    UI_ARRAY(ui::Label, descText);
};
