#pragma once

#include "battle/hud/UIStageInformation.h"
#include "core/ui/BaseUI.h"
#include "engine/base/Signal.h"
#include "screens/main/menu/SideButton.h"

/// The part of the screen in which the battle shows. The quest banner stands in its lower corner,
/// and so rides up when a sheet takes the bottom of the screen; beside a sheet it stands above the
/// boss's slim row, which keeps to the foot of the band.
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

    void Initialize() override;

    /// With the height of the banner's lower edge above the bottom of the canvas, as it moves.
    Signal<float> bannerMoved;

protected:
    ui::Node Layout() override;

private:
    /// Slides the foot of the band, and the banner over the boss's row, to where they belong now.
    void Settle();
    /// `now` is the foot's height above the bottom of the canvas, and the room that the boss's row
    /// takes above it.
    void MoveFoot(Vec2 now);

    Tween slide;
    float footTarget = 0;
    Vec2 footAndRoom;
    Ref<UIStageInformation> stage;

    UI_FIELD(ui::Widget, sceneParentRT, closeArea);
};
