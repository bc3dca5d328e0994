/*
 * Starts a routine for each delayed action on enabling; it waits its time, then runs the action if
 * there is one.
 */
#include "core/ui/Events.h"

#include "core/system/Fixed.h"

namespace {

Routine CoDelay(DelayPair pair)
{
    co_await Fixed::FixedWaitForSeconds(pair.delayTime);
    if (pair.delayEvent)
        pair.delayEvent();
}

} // namespace

void DelayEvent::OnEnable()
{
    for (const DelayPair& pair : delayEvents)
        StartRoutine(CoDelay(pair));
}
