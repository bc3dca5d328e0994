#pragma once

#include "engine/scene/Routine.h"

#include <functional>

/// Things that happen again and again, in game time.
namespace Skill::Utility {

// How many intervals fit a duration. An interval of 0 or less gives none.
int TicksRoundedUp(float duration, float interval);
int TicksRoundedDown(float duration, float interval);

/// The first tick comes at once, and the routine ends one interval after the last.
Routine TickThenWait(int count, float interval, std::function<void()> tick);
/// The first tick comes after one interval, and the routine ends with the last.
Routine WaitThenTick(int count, float interval, std::function<void()> tick);

} // namespace Skill::Utility
