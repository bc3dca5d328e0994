#include "core/system/GameState.h"

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

namespace GameState {
namespace {

/// The world's one state, which also remembers where it is: it is asked for many times a frame.
struct State {
    State() { current = this; }
    ~State() { current = nullptr; }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    static inline State* current = nullptr;

    float speed = 1;
    bool playing = false;
    std::weak_ptr<const void> hold;
    Ref<Component> battleManager;
};

State& Current()
{
    return State::current ? *State::current : World::Shared<State>();
}

} // namespace

float GameSpeed()
{
    return Current().speed;
}

void SetGameSpeed(float speed)
{
    // Waits in game time count ahead at the speed they began with.
    if (std::exchange(Current().speed, speed) != speed)
        World::Shared<RoutineScheduler>().RatesChanged();
}

bool IsGamePlay()
{
    const State& state = Current();
    return state.playing && state.hold.expired();
}

void SetGamePlay(bool playing)
{
    Current().playing = playing;
}

PauseHold HoldPause()
{
    PauseHold hold = Current().hold.lock();
    if (!hold)
        Current().hold = hold = std::make_shared<bool>();
    return hold;
}

void SetBattleManager(Component& manager)
{
    Current().battleManager = manager;
}

bool HasBattle()
{
    return static_cast<bool>(Current().battleManager);
}

void Reset()
{
    SetGameSpeed(1);
    SetGamePlay(false);
}

} // namespace GameState
