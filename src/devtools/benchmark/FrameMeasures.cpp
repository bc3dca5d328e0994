// The longest frames while every screen is opened, drawing included.

#include "devtools/benchmark/FrameTimer.h"
#include "devtools/benchmark/Measures.h"
#include "devtools/benchmark/Report.h"
#include "devtools/benchmark/ScriptedGame.h"
#include "devtools/playtest/Touch.h"

namespace {

/// One command of the gallery, and the highest costs among its frames.
struct Step {
    std::string command;
    FrameCost worst;
    /// The next shot's name.
    std::string screen;
};

/// Lists the steps where that cost was highest, and gives the first of them.
Step ListWorst(std::vector<Step> steps, double FrameCost::* cost, std::string_view what)
{
    constexpr std::size_t Listed = 5;
    std::ranges::sort(steps, std::greater(), [&](const Step& step) { return step.worst.*cost; });
    for (const Step& step : steps | std::views::take(Listed)) {
        Report::Detail(fmt::format("{} {:.1f} ms in \"{}\", before {}", what, step.worst.*cost,
            step.command, step.screen));
    }
    return steps.front();
}

} // namespace

void MeasureScreens(const BenchmarkOptions& options)
{
    constexpr double MostMilliseconds = 22;
    constexpr int QuickScreens = 3;
    ScriptedGame game;
    FrameTimer timer(game.session);
    std::vector<Step> steps;
    timer.timed.Subscribe([&](const FrameCost& cost) {
        FrameCost& worst = steps.back().worst;
        worst.milliseconds = std::max(worst.milliseconds, cost.milliseconds);
        worst.artMilliseconds = std::max(worst.artMilliseconds, cost.artMilliseconds);
    });
    int screens = 0;
    // Plays what `playtest` plays for a shot, less the picture: the popups that are opening
    // finish first, or a tap after the shot lands on a screen that playtest never shows.
    game.commands.Add("shot", [&](Arguments& arguments) {
        if (game.session.tapsAtFirstFrame)
            Touch::LetPopupsOpen(game.session);
        const std::string screen = arguments.Word();
        for (auto step = steps.rbegin(); step != steps.rend() && step->screen.empty(); ++step)
            step->screen = screen;
        ++screens;
    });

    for (const std::string& line : ScriptedGame::ReadScript(options.gallery)) {
        steps.push_back({line});
        game.Run(line);
        if (line.starts_with("set ")) // No player can do that.
            timer.Restart();
        if (options.quick && screens == QuickScreens)
            break;
    }
    if (screens == 0)
        throw std::runtime_error("the gallery takes no shots");

    ListWorst(steps, &FrameCost::artMilliseconds, "art took");
    const Step slowest = ListWorst(steps, &FrameCost::milliseconds, "a frame took");
    Report::Row(fmt::format("opening any screen ({} views)", screens),
        fmt::format("{:.1f} ms at worst ({})", slowest.worst.milliseconds, slowest.screen),
        fmt::format("no frame above {} ms", MostMilliseconds),
        slowest.worst.milliseconds <= MostMilliseconds);
}
