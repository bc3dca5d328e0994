#pragma once

#include "engine/base/Vec2.h"

namespace ui {
class Widget;
}

/// The offset nearest to `offset`, up or down the canvas, at which a floating notice covers no
/// title, figure or button in sight, nor another notice; `offset` itself when no place is clear.
/// `rise` is how far the notice travels up while it shows.
Vec2 ClearOffset(ui::Widget& notice, Vec2 offset, float rise = 0);
