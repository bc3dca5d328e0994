#pragma once

#include "engine/scene/Routine.h"

/// Waits counted in physics steps, so they do not depend on the frame rate and stand still with
/// the time scale. A delay of a millisecond or less is over at once.
namespace Fixed {

class [[nodiscard]] StepWait final : public Wait {
public:
    StepWait(float seconds, bool followsGameSpeed);

    bool await_ready() const { return !(delay > checkTime); }
    bool IsOver() override;
    std::optional<std::int64_t> StepsLeft() override;
    void CountSteps(std::int64_t steps) override;

private:
    float StepTime() const;

    float delay;
    float checkTime = 0;
    bool followsGameSpeed;
    /// What each step adds, as `StepsLeft` last found it.
    float assumedStep = 0;
};

/// In game time: each step counts times the game speed of that moment.
inline StepWait WaitForSeconds(float delay)
{
    return {delay, true};
}

/// Whatever the game speed.
inline StepWait FixedWaitForSeconds(float delay)
{
    return {delay, false};
}

} // namespace Fixed
