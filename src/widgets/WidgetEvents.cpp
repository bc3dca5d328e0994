/*
 * Gives all callers the one set of signals that `World` shares.
 */
#include "widgets/WidgetEvents.h"

#include "engine/scene/World.h"

WidgetEvents& WidgetEvents::Instance()
{
    return World::Shared<WidgetEvents>();
}
