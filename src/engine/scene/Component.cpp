/*
 * Decides when a component's hooks run: a change to its enabled flag ends in Refresh, which
 * compares the wanted state with `awake` and `running`.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool value)
{
    enabled = value;
    if (object)
        Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!object || !object->IsActive())
        return {};
    return World::Shared<RoutineScheduler>().Start(*this, routineEpoch, std::move(routine));
}

void Component::Refresh()
{
    if (object->IsActive() && !std::exchange(awake, true))
        Log::Guard("Awake", [this] { Awake(); });

    const bool shouldRun = enabled && object->IsActive();
    if (shouldRun == running)
        return;
    // Stored before the hook runs, so a hook that calls SetEnabled re-enters Refresh with the new
    // state.
    running = shouldRun;
    if (running) {
        object->world.Enlist(*this);
        Log::Guard("OnEnable", [this] { OnEnable(); });
    } else {
        Log::Guard("OnDisable", [this] { OnDisable(); });
    }
}
