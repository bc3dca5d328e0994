#include "core/system/GameState.h"

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace GameState {
namespace {

/// The world's one state; while it lives, its flags are the ones the questions read.
struct State {
    State() { detail::current = &flags; }
    ~State()
    {
        if (detail::current == &flags)
            detail::current = nullptr;
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    Flags flags;
    Ref<Component> battleManager;
};

State& Shared()
{
    return World::Shared<State>();
}

} // namespace

Flags& detail::Made()
{
    return Shared().flags;
}

void SetGameSpeed(float speed)
{
    // Waits in game time count ahead at the speed they began with.
    if (std::exchange(detail::Current().speed, speed) != speed)
        World::Shared<RoutineScheduler>().RatesChanged();
}

void SetGamePlay(bool playing)
{
    detail::Current().playing = playing;
}

PauseHold HoldPause()
{
    Flags& flags = detail::Current();
    PauseHold hold = flags.hold.lock();
    if (!hold)
        flags.hold = hold = std::make_shared<bool>();
    return hold;
}

void SetBattleManager(Component& manager)
{
    Shared().battleManager = manager;
}

bool HasBattle()
{
    return static_cast<bool>(Shared().battleManager);
}

void Reset()
{
    SetGameSpeed(1);
    SetGamePlay(false);
}

} // namespace GameState
