#include "core/system/Fixed.h"

#include "core/system/GameState.h"
#include "engine/scene/Clock.h"

namespace Fixed {
namespace {

/// Keeps a delay of a whole number of steps from taking one more through rounding.
constexpr float roundingSeconds = 0.001f;

} // namespace

StepWait::StepWait(float seconds, bool followsGameSpeed)
    : Wait(Phase::PhysicsStep), delay(seconds - roundingSeconds), followsGameSpeed(followsGameSpeed)
{
}

bool StepWait::IsOver()
{
    checkTime += Clock::FixedDeltaTime * (followsGameSpeed ? GameState::GameSpeed() : 1);
    return await_ready();
}

} // namespace Fixed
