/*
 * Checks when routines run, wait and end. A Runner's routines add marks to its trace, and the
 * tests let frames or steps pass and compare the trace so far. Count instead raises a number
 * shared with the test, which can still be read once the Runner is gone.
 */
#include "support/WorldTest.h"

namespace {

struct Runner final : Component {
    Routine Inner(std::string mark)
    {
        trace += mark;
        co_await NextFrame();
        trace += mark;
    }

    Routine Outer()
    {
        co_await Inner("a");
        // A condition that already holds costs no extra frame: "b" must follow the second "a"
        // within the first frame.
        co_await WaitUntil([] { return true; });
        co_await StartRoutine(Inner("b"));
        trace += "!";
    }

    Routine Count(std::shared_ptr<int> count)
    {
        // Never returns by itself. With stopAt at 0 the raised count does not match it, so the
        // routine runs until something outside ends it.
        for (;;) {
            co_await NextPhysicsStep();
            if (++*count == stopAt)
                GetObject().Destroy();
        }
    }

    template <class Kind>
    Routine MarkAfter(float seconds, std::string mark)
    {
        co_await Kind(seconds);
        trace += mark;
    }

    Routine Throw()
    {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    Routine CallThrow()
    {
        // The exception comes out of this co_await, so the mark below is not written and the chain
        // is reported once.
        co_await Throw();
        trace += "unreachable";
    }

    std::string trace;
    int stopAt = 0;
};

using Routines = WorldTest;

TEST_F(Routines, RunAtOnceAndAwaitEachOther)
{
    auto& runner = Make<Runner>();
    const RoutineHandle handle = runner.StartRoutine(runner.Outer());
    EXPECT_EQ(runner.trace, "a");
    Frames(1);
    EXPECT_EQ(runner.trace, "aab");
    Frames(2);
    EXPECT_EQ(runner.trace, "aabb!");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OnlyRealTimeWaitsPassWhileTimeIsStopped)
{
    auto& runner = Make<Runner>();
    runner.StartRoutine(runner.MarkAfter<WaitForSeconds>(1, "scaled"));
    runner.StartRoutine(runner.MarkAfter<WaitForSecondsRealtime>(1, "real "));
    world.clock.SetTimeScale(0);
    Frames(44);
    EXPECT_EQ(runner.trace, "");
    Frames(1);
    EXPECT_EQ(runner.trace, "real ");
    world.clock.SetTimeScale(1);
    // The scaled wait gained nothing from the 45 frames at time scale 0 and needs a full second of
    // its own.
    Frames(45);
    EXPECT_EQ(runner.trace, "real scaled");
}

TEST_F(Routines, EndAndUnwindWithTheirOwner)
{
    const std::vector<std::function<void(Runner&, RoutineHandle&)>> endings{
        [](Runner&, RoutineHandle& handle) { handle.Stop(); },
        [](Runner& runner, RoutineHandle&) { runner.StopAllRoutines(); },
        [](Runner& runner, RoutineHandle&) { runner.GetObject().Destroy(); },
        [](Runner& runner, RoutineHandle&) {
            runner.GetObject().SetActive(false);
            // Switching on again must not revive the routine.
            runner.GetObject().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        auto& runner = Make<Runner>();
        const auto count = std::make_shared<int>(0);
        RoutineHandle handle = runner.StartRoutine(runner.Count(count));
        Steps(2);
        end(runner, handle);
        Steps(2);
        EXPECT_EQ(*count, 2);
        // The routine holds its own copy of the pointer, so a count of 1 shows that its frame was
        // destroyed, not merely left asleep.
        EXPECT_EQ(count.use_count(), 1);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(Routines, MayDestroyTheirOwner)
{
    auto& runner = Make<Runner>();
    runner.stopAt = 3;
    const auto count = std::make_shared<int>(0);
    runner.StartRoutine(runner.Count(count));
    Steps(6);
    EXPECT_EQ(*count, 3);
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnChain)
{
    auto& runner = Make<Runner>();
    runner.StartRoutine(runner.CallThrow());
    runner.StartRoutine(runner.Inner("a"));
    Frames(2);
    EXPECT_EQ(runner.trace, "aa");
    EXPECT_EQ(TakeErrors(), "Exception in a routine: boom\n");
}

} // namespace
