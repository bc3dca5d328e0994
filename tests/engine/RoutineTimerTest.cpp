#include "engine/base/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

/// Counts a rate at every physics step until it reaches its length, as the game's waits do. One
/// that counts ahead sleeps on the scheduler's timer; one that does not is asked at every step.
class Countdown final : public Wait {
public:
    Countdown(float length, const float& rate, bool countsAhead)
        : Wait(Phase::PhysicsStep), length(length), rate(rate), countsAhead(countsAhead)
    {
    }

    bool IsOver() override
    {
        counted += rate;
        return !(length > counted);
    }

    std::optional<std::int64_t> StepsLeft() override
    {
        if (!countsAhead)
            return std::nullopt;
        assumed = rate;
        if (!(assumed > 0))
            return Never;
        std::int64_t steps = 0;
        for (float ahead = counted; length > ahead; ++steps)
            ahead += assumed;
        return steps;
    }

    void CountSteps(std::int64_t steps) override
    {
        for (; steps > 0; --steps)
            counted += assumed;
    }

private:
    float length;
    const float& rate;
    bool countsAhead;
    float counted = 0;
    float assumed = 0;
};

/// Routines that wait in every way, change the rate as they go, start others, and stop.
struct Crowd final : Component {
    Routine Wander(int id)
    {
        constexpr float Rates[] = {1, 0.5f, 2.5f, 0, 0.3f};
        Random random(static_cast<std::uint64_t>(id));
        for (int turn = 0; turn < 15; ++turn) {
            switch (random.Range(0, 5)) {
            case 0:
                co_await NextPhysicsStep();
                break;
            case 1:
                co_await NextFrame();
                break;
            default:
                co_await Countdown(random.Range(0.5f, 5.0f), rate, countsAhead);
            }
            trace += fmt::format(
                "{}@{}.{} ", id, Clock::Current().StepCount(), Clock::Current().FrameCount());
            if (random.Range(0, 5) == 0) {
                rate = Rates[random.Range(0, 5)];
                World::Shared<RoutineScheduler>().RatesChanged();
            }
            if (random.Range(0, 7) == 0)
                StartRoutine(Wander(id * 10 + turn));
            if (random.Range(0, 30) == 0)
                others[random.Range(0, static_cast<int>(others.size()))].Stop();
        }
    }

    bool countsAhead = false;
    float rate = 1;

    std::string trace;
    std::vector<RoutineHandle> others;
};

/// What the crowd did in a world of its own.
std::string Play(bool countsAhead)
{
    World world({.virtualWallTime = 1799053200});
    auto& crowd = World::SceneRoot().CreateChild().AddComponent<Crowd>();
    crowd.countsAhead = countsAhead;
    for (int id = 1; id <= 12; ++id)
        crowd.others.push_back(crowd.StartRoutine(crowd.Wander(id)));
    // Frames of one step, of none and of two, so both phases meet every way.
    for (int frame = 0; frame < 400; ++frame)
        world.Frame(frame % 3 == 0 ? 0.011 : 0.02 + 0.005 * (frame % 5));
    return crowd.trace;
}

TEST(RoutineTimer, SleepersWakeAtTheStepAndInThePlaceThatAskingEveryStepWould)
{
    const std::string asked = Play(false);
    EXPECT_GT(std::ranges::count(asked, '@'), 200);
    EXPECT_EQ(Play(true), asked);
}

/// Routines that each sleep once, and mark the step at which they wake.
struct Sleepers final : Component {
    Routine Sleep(std::string mark, float length, bool countsAhead)
    {
        const auto keep = held;
        co_await Countdown(length, rate, countsAhead);
        trace += fmt::format("{}@{} ", mark, Clock::Current().StepCount());
        for (RoutineHandle& handle : toStop)
            handle.Stop();
    }

    float rate = 1;
    std::string trace;
    /// Stopped by the next to wake.
    std::vector<RoutineHandle> toStop;
    /// Shared by every routine's frame while it lasts.
    std::shared_ptr<int> held = std::make_shared<int>();
};

using RoutineTimerRules = WorldTest;

TEST_F(RoutineTimerRules, ThoseWakingInOneStepRunInTheOrderTheyBeganToWait)
{
    // Each starts a step later and sleeps a step less, so all wake at step 8; every other one is
    // asked at each step instead, and takes its turn in the same line.
    auto& sleepers = Make<Sleepers>();
    for (int i = 0; i < 8; ++i) {
        sleepers.StartRoutine(sleepers.Sleep(
            std::string(1, static_cast<char>('a' + i)), static_cast<float>(8 - i), i % 2 == 0));
        Steps(1);
    }
    Steps(1);
    EXPECT_EQ(sleepers.trace, "a@8 b@8 c@8 d@8 e@8 f@8 g@8 h@8 ");
}

TEST_F(RoutineTimerRules, AStoppedSleeperNeverWakesAndIsUnwoundByItsStep)
{
    auto& sleepers = Make<Sleepers>();
    std::vector<RoutineHandle> handles;
    for (const char* mark : {"a", "b", "c", "d", "e"})
        handles.push_back(sleepers.StartRoutine(sleepers.Sleep(mark, 5, true)));
    const std::weak_ptr<int> held = std::exchange(sleepers.held, nullptr);
    Steps(2);
    // Stopped while asleep, and stopped by one that woke before it in the same step.
    handles[2].Stop();
    Steps(1);
    sleepers.toStop = {handles[3]};
    Steps(2);
    EXPECT_EQ(sleepers.trace, "a@5 b@5 e@5 ");
    EXPECT_FALSE(handles[3].IsRunning());
    EXPECT_TRUE(held.expired());
}

TEST_F(RoutineTimerRules, ASleeperWakesWhereAskingWouldAfterTheRateOrTheTimeScaleChanges)
{
    // Counted ahead and asked at every step, side by side.
    auto& sleepers = Make<Sleepers>();
    for (const bool countsAhead : {true, false})
        sleepers.StartRoutine(sleepers.Sleep(countsAhead ? "slept" : "asked", 10, countsAhead));
    const auto setRate = [&](float rate) {
        sleepers.rate = rate;
        World::Shared<RoutineScheduler>().RatesChanged();
    };
    Steps(4);
    // Twice as fast: six more to count, in three steps; then paused for a long while.
    setRate(2);
    Steps(1);
    setRate(0);
    Steps(100);
    EXPECT_EQ(sleepers.trace, "");
    setRate(2);
    // With time stopped no step comes; at twice the time scale two come in a frame.
    world.clock.SetTimeScale(0);
    Steps(10);
    EXPECT_EQ(sleepers.trace, "");
    world.clock.SetTimeScale(2);
    Steps(1);
    EXPECT_EQ(sleepers.trace, "slept@107 asked@107 ");
}

} // namespace
