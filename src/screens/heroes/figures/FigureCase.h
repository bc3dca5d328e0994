#pragma once

#include "engine/ui/View.h"

/// A figure on display: under glass until it is acquired, and in the dark until it can be.
class FigureCase : public ui::View {
public:
    explicit FigureCase(float side) : side(side) {}

    void Show(const std::string& figureIndex);
    /// Rattles the glass for that long, then lifts it off.
    Routine CoOpen(float seconds);

protected:
    ui::Node Layout() override;

private:
    float side;

    UI_FIELD(ui::Image, icon);
    UI_FIELD(ui::Widget, glow, caseBack, caseFront, dimmed);
};

namespace ui::nodes {

/// The player's figure coins on a capsule; fill the label with `FigureCoinText`.
Node FigureCoins(const Slot<ui::Label>& text);

} // namespace ui::nodes

/// The coins held, out of those that charging fills up to.
std::string FigureCoinText();
