#pragma once

#include "engine/graphics/Painter.h"

#include <vector>

/// The geometry of a partly filled rectangle.
namespace FillShape {

bool IsRadial(FillMode mode);

/// What a straight fill shows of `area`.
Rect Straight(const Rect& area, FillMode mode, float amount);

/// What a radial fill shows of a rounded rectangle: its centre, then points along its edge.
std::vector<Vec2> Radial(const Rect& area, float radius, FillMode mode, float amount);

} // namespace FillShape
