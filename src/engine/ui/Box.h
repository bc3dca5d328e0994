#pragma once

#include "engine/ui/Style.h"

#include <limits>

namespace ui {

/// How a widget lays out its children. Hidden ones take no room.
enum class Flow {
    Stack, ///< over one another
    Row,
    Column,
    Grid,
    Wrap,  ///< rows that break where the width ends
    World, ///< each stands where the camera sees its object's world position
};

enum class Justify { Start, Center, End, Between };

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the top left to (1, 1) at the bottom right.
constexpr Vec2 ToFraction(Anchor anchor)
{
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

/// Takes a widget out of its parent's flow and pins a point of it to a point of the parent.
struct Pin {
    Vec2 parentPoint; ///< fractions
    Vec2 ownPoint;
    Vec2 offset;
    bool spansWidth = false;
    bool spansHeight = false;
};

/// What a widget asks of the layout, in canvas units. Name the members in this order.
struct Box {
    Style style;
    float grow = 0;   ///< its share of the room left in a row or column
    float width = 0;  ///< 0 follows the content
    float height = 0; ///< 0 follows the content
    Insets pad;
    float gap = 0;
    /// Across the flow. `Auto` centres in a row, and elsewhere stretches what has no fixed size.
    Align align = Align::Auto;
    Justify justify = Justify::Start;

    Flow flow = Flow::Stack;
    int columns = 1;
    Insets margin;
    Align alignSelf = Align::Auto;
    Vec2 minSize;
    Vec2 maxSize{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    std::optional<Pin> pin;

    constexpr const Insets& Padding() const { return pad.isGiven ? pad : style.pad; }
};

} // namespace ui
