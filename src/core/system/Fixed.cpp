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

float StepWait::StepTime() const
{
    return Clock::FixedDeltaTime * (followsGameSpeed ? GameState::GameSpeed() : 1);
}

bool StepWait::IsOver()
{
    checkTime += StepTime();
    return await_ready();
}

std::optional<std::int64_t> StepWait::StepsLeft()
{
    // Counts as `IsOver` would, step by step, since floats round as they add up.
    assumedStep = StepTime();
    float counted = checkTime;
    if (!(assumedStep > 0)) {
        counted += assumedStep;
        return delay > counted ? Never : 1;
    }
    std::int64_t steps = 0;
    do {
        const float next = counted + assumedStep;
        if (next == counted)
            return Never;
        counted = next;
        ++steps;
    } while (delay > counted);
    return steps;
}

void StepWait::CountSteps(std::int64_t steps)
{
    for (; steps > 0; --steps) {
        const float next = checkTime + assumedStep;
        if (next == checkTime)
            return;
        checkTime = next;
    }
}

} // namespace Fixed
