#pragma once

#include <cstdint>
#include <optional>

/// The one source of time: real, scaled by the time scale, counted in physics steps, and the
/// wall clock. All in seconds.
class Clock {
public:
    static constexpr int FramesPerSecond = 45;
    static constexpr double FrameSeconds = 1.0 / FramesPerSecond;
    static constexpr float FixedDeltaTime = 0.02f;
    /// A longer frame counts as this long, so that nothing races to catch up after a suspend.
    static constexpr double LongestFrame = 0.1;

    /// Given a start, the wall clock is virtual and moves only with the frames.
    explicit Clock(std::optional<double> virtualStart = {}) : virtualStart(virtualStart) {}

    /// The current world's clock.
    static Clock& Current();

    /// Scaled time of this frame; during a physics step, the step's length.
    float DeltaTime() const { return inStep ? FixedDeltaTime : deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    /// Scaled time since the world began.
    double Time() const { return time; }
    /// Unscaled time since the world began.
    double RealTime() const { return realTime; }
    /// Seconds since 1970-01-01T00:00:00Z.
    double WallTime() const;

    std::int64_t FrameCount() const { return frameCount; }
    std::int64_t StepCount() const { return stepCount; }
    bool InPhysicsStep() const { return inStep; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    float StepFraction() const { return static_cast<float>(unstepped / stepSeconds); }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale > 0 ? scale : 0; }

    /// Moves a virtual wall clock without running frames, as a suspend does.
    void SkipWallTime(double seconds);

private:
    friend class World;
    static constexpr double stepSeconds = 0.02;

    void BeginFrame(double seconds);
    /// Starts the next physics step, if the frame has time left for one.
    bool NextStep();

    std::optional<double> virtualStart;
    double time = 0;
    double realTime = 0;
    double unstepped = 0;
    std::int64_t frameCount = 0;
    std::int64_t stepCount = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    bool inStep = false;
};
