// The longest wait between two pictures on the screen as each of the menu's screens first opens
// over the drawn battle, paced like the players' loop and with every pixel filled.

#include "devtools/benchmark/Measures.h"
#include "devtools/benchmark/PrivateScreen.h"
#include "devtools/benchmark/Report.h"
#include "devtools/benchmark/ScriptedGame.h"
#include "engine/graphics/Display.h"

#include <array>
#include <cstdlib>
#include <span>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

struct Screen {
    std::string_view name;
    std::string_view button; ///< of the main menu
};

constexpr std::array Screens{Screen{"Growth", "CommonGrowth"}, Screen{"Heroes", "Hero"},
    Screen{"Dungeon", "Dungeon"}, Screen{"Bag", "Inventory"}, Screen{"Summon", "Summon"},
    Screen{"Shop", "Shop"}};

/// Draws after each of the session's frames as the players' loop does, at its pace, and times the
/// wait for each new picture on the wall clock.
class PictureClock {
public:
    explicit PictureClock(ScriptedGame& game) : game(game)
    {
        game.session.afterFrame.Subscribe([this] { DrawInTime(); });
    }

    /// The longest wait since the last call, in milliseconds.
    double TakeLongest() { return std::exchange(longest, 0); }

private:
    void DrawInTime()
    {
        constexpr auto Period = std::chrono::duration_cast<Steady::duration>(
            std::chrono::duration<double>(Clock::FrameSeconds));
        Display& display = game.session.Game().GetDisplay();
        const std::int64_t shown = display.FramesShown();
        game.session.Game().Draw();
        const auto now = Steady::now();
        if (display.FramesShown() != shown) {
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(now - lastPicture).count());
            lastPicture = now;
        }
        tick = std::max(tick + Period, now);
        std::this_thread::sleep_until(tick);
    }

    ScriptedGame& game;
    Steady::time_point tick = Steady::now(), lastPicture = Steady::now();
    double longest = 0;
};

} // namespace

void MeasureFirstOpenings(const BenchmarkOptions& options)
{
    constexpr double MostMilliseconds = 100;
    // A screen of its own, with room for the whole window, whatever the benchmark runs on.
    const PrivateScreen screen(760, 1320);
    setenv("DISPLAY", screen.Name().c_str(), 1);
    ScriptedGame game(ScriptedGame::Window::Real);
    game.LoadSave(options.save);
    PictureClock clock(game);
    game.Run(options.quick ? "wait 0.5" : "wait 5");
    clock.TakeLongest();
    std::string measured;
    double longest = 0;
    for (const Screen& screen : options.quick ? std::span(Screens).first(2) : std::span(Screens)) {
        game.Run(fmt::format("tap UIMainMenu/{}", screen.button));
        game.Run("wait 2");
        const double wait = clock.TakeLongest();
        longest = std::max(longest, wait);
        measured += fmt::format("{}{} {:.0f}", measured.empty() ? "" : ", ", screen.name, wait);
        game.Run("dismiss");
        game.Run("wait 1");
    }
    Report::Row("drawn battle: a screen's first opening", measured + " ms",
        fmt::format("no frame above {} ms", MostMilliseconds), longest <= MostMilliseconds);
}
