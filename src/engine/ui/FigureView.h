#pragma once

#include "engine/animation/FigurePlayer.h"
#include "engine/base/Signal.h"
#include "engine/graphics/Painter.h"
#include "engine/ui/Widget.h"

namespace ui {

/// An animated figure with its feet at the middle of the bottom edge. It plays in unscaled time.
class FigureView : public Widget {
public:
    /// A `scale` of 0 makes the figure as large as fits the widget.
    explicit FigureView(std::string_view figure = {}, float scale = 0);

    /// An empty name shows nothing.
    void SetFigure(std::string_view name);
    bool Play(std::string_view clip) { return player.Play(clip); }
    void SetColor(Color color) override { look.tint = color; }

    void Update() override;
    void FindFaults(std::vector<std::string>& faults) const override;

    FigurePlayer player;
    SpriteStyle look;
    Signal<const std::string&> onEvent;

protected:
    Vec2 MeasureContent(float maxWidth) override;
    void Paint(Painter& painter) const override;

private:
    std::string wanted;
    float scale;
};

} // namespace ui
