#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

#include <optional>

class Painter;

namespace ui {

/// Room round the four sides: one number, {across, down} or {left, top, right, bottom}.
struct Insets {
    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float x, float y) : Insets(x, y, x, y) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom), isGiven(true)
    {
    }

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr Rect Shrink(const Rect& area) const
    {
        return {area.x + left, area.y + top, std::max(0.f, area.w - left - right),
            std::max(0.f, area.h - top - bottom)};
    }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool isGiven = false;
};

/// `Auto` is what suits the place: see `Box::align` and `TextStyle::align`.
enum class Align { Auto, Start, Center, End, Stretch };

/// The painted surface behind a widget. One with a fill stops touches.
struct Style {
    Color top = Color::Clear;
    Color bottom = top;
    float radius = 0;
    float outline = 0; ///< width
    Color ink = Color::Black;
    Color lip = Color::Clear; ///< the darker side under a button's face
    float lipHeight = 0;
    float gloss = 0;           ///< opacity of the line of light along the top
    Color edge = Color::Clear; ///< a lit top edge
    Color rim = Color::Clear;  ///< a thin frame inside the outline; it covers clipped children
    float shine = 0;           ///< opacity of a soft light in the middle
    Color halo = Color::Clear; ///< a soft shadow or glow all round
    Insets pad;                ///< for widgets that give none

    constexpr bool HasFill() const { return top.a > 0 || bottom.a > 0; }
    /// `sunk` is how far a pressed face has gone down into its lip.
    void Paint(Painter& painter, const Rect& area, float sunk = 0) const;
    void PaintFrame(Painter& painter, const Rect& area) const;
};

/// The type of a label. Vary one from the theme: `theme::Body.Centered().Sized(20)`.
struct TextStyle {
    float size = 24;
    Color color;
    std::optional<Color> bottomColor; ///< makes a gradient
    float outline = 0;                ///< in multiples of the size
    /// `Auto` is centred wherever the parent centres or stacks its children, and else at the left.
    Align align = Align::Auto;
    /// Running text wraps before it shrinks; a single line shrinks before it wraps.
    bool wrap = false;
    bool literal = false;
    bool external = false;
    int lines = 0; ///< see `Cut`

    TextStyle Sized(float value) const;
    TextStyle Colored(Color value) const;
    TextStyle Left() const;
    TextStyle Centered() const;
    TextStyle Right() const;
    TextStyle Wrapped() const;
    /// Shows markup as it stands: for names and anything else that a player typed.
    TextStyle Literal() const;
    /// Written outside the game, as the operator's mail is: its colours show, and nothing in it is
    /// taken for a text key.
    TextStyle External() const;
    /// At most that many lines, the last of them ending in an ellipsis when the text goes on.
    TextStyle Cut(int lines) const;
};

struct ButtonStyle {
    Style face;
    Style greyFace; ///< for `SetState(false)`
    TextStyle text;
    Vec2 minSize;

    /// The same colours for a tight place.
    ButtonStyle Small() const;
};

struct BarStyle {
    Style track;
    Style fill;
    Color trail; ///< of the part just lost
    float height = 0;
    TextStyle text;
};

} // namespace ui
