#include "app/GameLoop.h"
#include "engine/scene/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Steady = PresentPace::Steady;
using namespace std::chrono_literals;

const auto Period = std::chrono::duration_cast<Steady::duration>(
    std::chrono::duration<double>(Clock::FrameSeconds));

/// Frames started on the loop's pace, each working as long as `work` says, and shown as the pace
/// says: the milliseconds between each picture and the next.
std::vector<double> Gaps(PresentPace& pace, int frames, auto work)
{
    std::vector<double> gaps;
    Steady::time_point lastShown{};
    for (int frame = 0; frame < frames; ++frame) {
        const Steady::time_point start = Steady::time_point{} + Period * frame;
        const Steady::time_point shown = pace.ShowAt(start, start + work(frame));
        EXPECT_GE(shown, start + work(frame)) << "a picture is shown before it is ready";
        if (frame > 0)
            gaps.push_back(std::chrono::duration<double, std::milli>(shown - lastShown).count());
        lastShown = shown;
    }
    return gaps;
}

} // namespace

TEST(PresentPace, AFrameThatWorksLongerThanThoseRoundItIsShownOnTheirPace)
{
    // Most frames work 3 ms; one in 200 uploads a large picture or makes a panel, a few more.
    struct Case {
        Steady::duration longWork;
        int firstLong;
    };
    const double period = std::chrono::duration<double, std::milli>(Period).count();
    for (const Case& test : {Case{9ms, 20}, Case{11ms, 5}, Case{6ms, 120}}) {
        PresentPace pace;
        const auto work = [&](int frame) {
            return frame >= test.firstLong && (frame - test.firstLong) % 200 == 0 ? test.longWork
                                                                                  : 3ms;
        };
        const std::vector<double> gaps = Gaps(pace, 2000, work);
        // The first long frame comes unannounced, and its picture is late by its longer work.
        for (std::size_t gap = static_cast<std::size_t>(test.firstLong); gap < gaps.size(); ++gap)
            ASSERT_NEAR(gaps[gap], period, 0.01)
                << "picture " << gap + 1 << ", with long frames of "
                << std::chrono::duration<double, std::milli>(test.longWork).count() << " ms";
    }
}

TEST(PresentPace, APictureWaitsAtMostHalfAFrameAndNotOnceTenSecondsShowNoLongWork)
{
    PresentPace pace;
    Steady::time_point start{};
    const auto show = [&](Steady::duration work) {
        start += Period;
        return pace.ShowAt(start, start + work) - start;
    };
    // A screen's first opening works far longer than a frame: it is shown once ready, and the
    // frames after it wait for no more than half a frame.
    EXPECT_EQ(show(30ms), 30ms);
    EXPECT_EQ(show(3ms), Period / 2);
    EXPECT_EQ(show(14ms), 14ms);
    // Nine seconds of short work later, the long work is still remembered.
    for (int frame = 0; frame < 9 * Clock::FramesPerSecond; ++frame)
        show(3ms);
    EXPECT_EQ(show(3ms), Period / 2);
    // Past ten seconds, the pictures are shown as soon as the short work lets them.
    for (int frame = 0; frame < 2 * Clock::FramesPerSecond; ++frame)
        show(3ms);
    EXPECT_EQ(show(3ms), 3ms);
    EXPECT_EQ(show(2ms), 3ms);
}

TEST(PresentPace, APictureWaitsNoLaterThanLeavesTimeToShowItWithinItsFrame)
{
    // On a busy machine the driver takes longer to show a picture; one that waited its whole pace
    // would end its frame late, and the next would start late.
    struct Case {
        Steady::duration showing;
        Steady::duration waitsUntil; ///< after the frame's start, for 2 ms of work
    };
    for (const Case& test : {Case{4ms, Period / 2}, Case{15ms, Period - 1ms - 15ms},
             Case{18ms, Period - 1ms - 18ms}, Case{25ms, 2ms}}) {
        PresentPace pace;
        Steady::time_point start{};
        const auto show = [&](Steady::duration work, Steady::duration showing) {
            start += Period;
            const Steady::time_point shown = pace.ShowAt(start, start + work);
            pace.Shown(shown + showing);
            return shown - start;
        };
        show(15ms, 4ms);
        for (int frame = 0; frame < Clock::FramesPerSecond; ++frame)
            show(2ms, test.showing);
        EXPECT_EQ(show(2ms, test.showing), test.waitsUntil)
            << std::chrono::duration<double, std::milli>(test.showing).count() << " ms to show";
    }
}
