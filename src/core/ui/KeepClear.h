#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Routine.h"

#include <functional>

namespace ui {
class Widget;
}

/// The offset nearest to `offset`, up or down the canvas, at which a floating notice covers no
/// title, figure or button in sight, nor another notice; `offset` itself when no place is clear.
/// `rise` is how far the notice travels up while it shows.
Vec2 ClearOffset(ui::Widget& notice, Vec2 offset, float rise = 0);

/// While `showing` holds, looks again every tenth of a second and moves `notice` off what has come
/// into sight under it since it was placed: a window that opened with it, a panel that slid in.
Routine KeepClear(ui::Widget& notice, std::function<bool()> showing);
