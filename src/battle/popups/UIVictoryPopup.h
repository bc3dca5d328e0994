#pragma once

#include "core/ui/BasePopup.h"

/// The banner over a fallen boss. While it shows the world runs in slow motion and game time
/// stands still.
class UIVictoryPopup final : public BasePopup {
public:
    /// Gives way to a defeat popup.
    static void Open();

    void Initialize() override;
    /// Puts both clocks back.
    void Close() override;
    void FixedUpdate() override;

protected:
    ui::Node Layout() override;

private:
    void ThrowConfetti();
    Routine CoClose();

    UI_FIELD(ui::Widget, spine, confetti);
    UI_ARRAY(ui::Image, stars);
    /// The time scale over the first second of physics time.
    Curve timeCurve{{{0, 0.2f}, {0.25f, 0.25f}, {1, 1}}};
    float checkTime = 0;
    bool isActive = false;
};
