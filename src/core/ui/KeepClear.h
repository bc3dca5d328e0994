#pragma once

#include "engine/base/Vec2.h"

#include <functional>

namespace ui {
class Widget;
}

/// The offset nearest to `offset`, up or down the canvas, at which a floating notice covers no
/// title, figure or button in sight, nor another notice; `offset` itself when no place is clear.
/// `rise` is how far the notice travels up while it shows.
Vec2 ClearOffset(ui::Widget& notice, Vec2 offset, float rise = 0);

/// While a placed notice shows, moves it once to the nearest clear place whenever something comes
/// into sight under it: a window that opens, or closes and uncovers what it hid, a panel that
/// slides in, a figure that appears. It looks only when the canvas tells of such a change.
/// `place` is where it stands before its rise, and `moveTo` moves it there.
void KeepClear(
    ui::Widget& notice, float rise, std::function<Vec2()> place, std::function<void(Vec2)> moveTo);
/// For a notice that stands still at its offset.
void KeepClear(ui::Widget& notice);
