#pragma once

#include "core/ui/BasePopup.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

#include <optional>

/// A piece of good news that springs up, takes no touches and leaves two seconds after it opened,
/// whatever else is open.
class NoticeBanner : public BasePopup {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    static constexpr float ShowSeconds = 2;

    /// A picture beside a heading and a line, `top` units down the canvas. The
    /// kinds that can show together stand at different heights.
    ui::Node Banner(float top, std::string_view icon, ui::Text heading, ui::Node line);

    /// Waits `seconds` of its time on show, whatever the game speed.
    virtual Routine CoShow(float seconds);

private:
    Routine CoClose(float seconds);

    /// When it first showed, on the scene's clock; a window that hides it does not stop its time.
    std::optional<double> openedAt;
    /// Its close at the end of its time while a window above it hides it.
    Tween hiddenClose;
};
