/*
 * Splits each frame's length into running totals and fixed physics steps: BeginFrame adds scaled
 * time to `unstepped`, and NextStep takes 0.02 s off it while enough remains.
 */
#include "engine/scene/Clock.h"

#include "engine/scene/World.h"

#include <chrono>

Clock& Clock::Current()
{
    return World::Current().clock;
}

double Clock::WallTime() const
{
    if (virtualStart)
        return *virtualStart + realTime;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Clock::SkipWallTime(double seconds)
{
    if (virtualStart)
        *virtualStart += seconds;
}

void Clock::BeginFrame(double seconds)
{
    const double counted = std::clamp(seconds, 0.0, LongestFrame);
    const double scaled = counted * static_cast<double>(timeScale);
    // What the cap cuts off still reaches a virtual wall clock: a frame of 0.5 s counts as 0.1,
    // and 0.4 is added here.
    SkipWallTime(seconds - counted);
    ++frameCount;
    realTime += counted;
    time += scaled;
    unstepped += scaled;
    unscaledDeltaTime = static_cast<float>(counted);
    deltaTime = static_cast<float>(scaled);
}

bool Clock::NextStep()
{
    // Without it a second of frames could sum to a hair under fifty steps.
    constexpr double rounding = 1e-9;
    inStep = unstepped + rounding >= stepSeconds;
    if (inStep) {
        unstepped -= stepSeconds;
        ++stepCount;
    }
    return inStep;
}
