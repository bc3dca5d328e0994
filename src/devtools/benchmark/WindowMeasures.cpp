// What needs a real window and the players' own loop.

#include "app/GameLoop.h"
#include "devtools/benchmark/FrameTimer.h"
#include "devtools/benchmark/Measures.h"
#include "devtools/benchmark/Report.h"
#include "devtools/benchmark/ScriptedGame.h"
#include "devtools/playtest/Usage.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/WorldView.h"
#include "server/ServerEvents.h"

#include <csignal>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

double SecondsSince(Steady::time_point start)
{
    return std::chrono::duration<double>(Steady::now() - start).count();
}

/// Runs the players' loop in real time, then quits. Gives the percent of it spent asleep.
double RunInRealTime(ScriptedGame& game, const BenchmarkOptions& options)
{
    // RunGameLoop holds this thread until the game quits, so a second thread raises SIGTERM after
    // 300 ms in a quick run and after ten seconds otherwise. The jthread is joined on return and
    // cannot outlive this function.
    const std::jthread closer([length = std::chrono::milliseconds(options.quick ? 300 : 10'000)] {
        std::this_thread::sleep_for(length);
        std::raise(SIGTERM);
    });
    // Both clocks are read after the save has loaded, so loading does not count as busy time.
    const auto start = Steady::now();
    const double busyAtStart = Usage::ThreadSeconds();
    RunGameLoop(game.session.Game());
    game.RequireNoErrors();
    // With 1.5 busy seconds in 10 elapsed ones this gives 100 * (1 - 0.15) = 85.
    return 100 * (1 - (Usage::ThreadSeconds() - busyAtStart) / SecondsSince(start));
}

void ReportRest(std::string_view work, bool isBattleDrawn, double percentAsleep)
{
    constexpr double LeastPercentAsleep = 80;
    // The limit is tested on the unrounded figure: 79.96 is printed as 80.0 and still misses it.
    Report::Row(work,
        fmt::format("battle {}, asleep {:.1f} % of the time", isBattleDrawn ? "drawn" : "not drawn",
            percentAsleep),
        "not drawn, and asleep", !isBattleDrawn && percentAsleep >= LeastPercentAsleep);
}

} // namespace

void MeasureMinimised(const BenchmarkOptions& options)
{
    ScriptedGame game(ScriptedGame::Window::Real);
    game.LoadSave(options.save);
    Display& display = game.session.Game().GetDisplay();
    display.GetWindow().Hide();
    const double asleep = RunInRealTime(game, options);
    // The loop begins with one picture, wherever the window is.
    ReportRest("minimised", display.FramesShown() > 1, asleep);
}

void MeasurePowerSaving(const BenchmarkOptions& options)
{
    SkipSoftwareRasterising();
    ScriptedGame game(ScriptedGame::Window::Real);
    game.LoadSave(options.save);
    // Raising the event by hand spares the wait for it. The short run that follows lets the game
    // respond before the timed loop begins.
    ServerEvents::Instance().powerSavingDue();
    game.session.Run(1);
    const double asleep = RunInRealTime(game, options);
    // This looks at the view once, after the loop has ended, where the minimised measure counts
    // the frames shown.
    ReportRest("behind the power-saving screen", !WorldView::Current().IsCovered(), asleep);
}
