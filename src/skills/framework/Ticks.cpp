/*
 * Turns a duration into a whole number of ticks and runs a callback that often, waiting in game
 * time.
 */
#include "skills/framework/Ticks.h"

#include "core/system/Fixed.h"
#include "core/util/ExtensionContainer.h"

namespace Skill::Utility {

int TicksRoundedUp(float duration, float interval)
{
    // 1 second at 0.4 makes 2.5, so 3 here and 2 in TicksRoundedDown.
    return interval > 0 ? ExtensionContainer::Truncate(std::ceil(duration / interval)) : 0;
}

int TicksRoundedDown(float duration, float interval)
{
    return interval > 0 ? ExtensionContainer::Truncate(duration / interval) : 0;
}

// The callback is taken by value so that it lives through the waits.
Routine TickThenWait(int count, float interval, std::function<void()> tick)
{
    for (int i = 0; i < count; ++i) {
        tick();
        co_await Fixed::WaitForSeconds(interval);
    }
}

Routine WaitThenTick(int count, float interval, std::function<void()> tick)
{
    for (int i = 0; i < count; ++i) {
        co_await Fixed::WaitForSeconds(interval);
        tick();
    }
}

} // namespace Skill::Utility
