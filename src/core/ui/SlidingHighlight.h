#pragma once

#include "engine/ui/Widget.h"

/// A row with a surface that slides under the chosen one of its children.
class SlidingHighlight : public ui::Widget {
public:
    SlidingHighlight();

    /// The first call does not slide.
    void MoveTo(int index, float seconds, Ease ease);

    ui::Style highlight;

protected:
    void Paint(Painter& painter) const override;

private:
    std::optional<float> position; ///< in children
    Tween slide;
};
