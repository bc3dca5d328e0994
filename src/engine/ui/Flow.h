#pragma once

#include "engine/ui/Box.h"

#include <span>

namespace ui {

class Widget;

/// The size that the children in a box's flow want within `maxWidth`.
Vec2 MeasureFlow(const Box& box, std::span<Widget* const> children, float maxWidth);
/// Places the children that are not pinned.
void ArrangeFlow(const Box& box, std::span<Widget* const> children, const Rect& area);
/// Places one child in a cell, as a stack does.
void PlaceInCell(Widget& child, const Rect& cell, Align align);
void PlacePinned(Widget& child, Vec2 parentSize);

} // namespace ui
