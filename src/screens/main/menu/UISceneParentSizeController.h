#pragma once

#include "core/ui/BaseUI.h"
#include "screens/main/menu/SideButton.h"

/// The part of the screen in which the battle shows. The quest banner stands in its lower corner,
/// and so rides up when a sheet takes the bottom of the screen.
class UISceneParentSizeController : public BaseUI {
public:
    /// From the banner to the edges of the view.
    static constexpr float BannerMargin = 10;
    /// From the banner to the right edge while a sheet is open: it then rides up beside the column
    /// of side buttons, and keeps clear of it.
    static constexpr float SheetBannerMargin =
        ui::nodes::SideColumnInset + ui::nodes::SideButtonSide + BannerMargin;

    /// `sheetHeight` is how much a sheet covers above the menu. While one is open, a touch on the
    /// battle closes it.
    void Activate(bool isPopupOpen, float sheetHeight = 0);
    using BaseUI::Activate;

protected:
    ui::Node Layout() override;

private:
    Tween slide;

    UI_FIELD(ui::Widget, sceneParentRT, closeArea);
};
