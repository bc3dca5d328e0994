#include "battle/event/EventController.h"

Routine EventController::CoPlay()
{
    for (const TEvent& step : events) {
        if (step.action)
            step.action();
        co_await WaitForSeconds(step.delay);
    }
}
