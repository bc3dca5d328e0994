#pragma once

#include "screens/shop/store/ProductPopup.h"

/// Sells the pass that makes figure coins come faster.
class UIFigurePackagePopup : public ProductPopup {
public:
    /// Does nothing once the pass is bought.
    static void Open(const std::string& shopIndex, std::function<void()> onCloseAction = {});

protected:
    ui::Node Layout() override;
    void Show(const ShopInformation& product) override;

private:
    UI_FIELD(ui::Label, text1, text2, text4);
};
