// How soon a program shows its first picture, and what its title costs while nobody touches it,
// beside the least that a window on SDL2 and OpenGL costs and beside another game of its kind.

#include "devtools/benchmark/Launch.h"
#include "devtools/benchmark/Measures.h"
#include "devtools/benchmark/PrivateScreen.h"
#include "devtools/benchmark/Report.h"
#include "devtools/benchmark/Statistics.h"
#include "engine/base/TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Also the resolution of a start time: a picture can go unseen for about this long.
constexpr auto PollPeriod = 6ms;
constexpr auto LongestStart = 30s;

// A program with a home, an X server and results of its own, so a picture on its screen can only
// be its own. `starts` grows in each counted round, `mebibytes` and `shares` only in those that
// watch the title, so their lengths may differ.
struct Contestant {
    std::string name;
    ProgramLine line;
    TemporaryFolder home;
    std::optional<PrivateScreen> screen;
    std::vector<double> starts, mebibytes, shares;

    Contestant(std::string name, fs::path program)
        : name(std::move(name)), line{.program = std::move(program)}
    {
        screen.emplace();
        const std::string folder = home.Path().string();
        // These replace the inherited values. The program finds no settings or saves of the
        // user's, and SDL's dummy driver plays no sound.
        line.environment = {"DISPLAY=" + screen->Name(), "HOME=" + folder,
            "XDG_CONFIG_HOME=" + folder + "/config", "XDG_DATA_HOME=" + folder + "/data",
            "XDG_CACHE_HOME=" + folder + "/cache", "SDL_AUDIODRIVER=dummy"};
    }
};

// How long and how often to measure. With 6 s, 6 s, 7 and 5, each program has seven counted
// starts, and the first five go on for 12 s at the title.
struct Pace {
    /// From the first picture until the title, or the floor's one rectangle, is left alone.
    std::chrono::seconds settle;
    std::chrono::seconds watched; ///< then, for its memory and processor time
    int rounds;
    int titleRounds; ///< the first rounds watch the title as well
};

double SecondsSince(Steady::time_point start)
{
    return std::chrono::duration<double>(Steady::now() - start).count();
}

/// Starts the program, and gives the seconds until it has shown a picture.
double TimeFirstPicture(Contestant& contestant, std::optional<Launch>& launch)
{
    // The window of the round before may take a moment to go. If it still showed, the new start
    // would seem to take no time at all.
    for (auto deadline = Steady::now() + 2s; contestant.screen->ShowsPicture();) {
        if (Steady::now() > deadline)
            throw std::runtime_error(contestant.name + "'s screen is not blank before it starts");
        std::this_thread::sleep_for(PollPeriod);
    }
    const auto start = Steady::now();
    launch.emplace(contestant.line);
    // Sleeping until fixed moments, not for a fixed length, keeps the time that a check takes from
    // being added to the period. The first check comes at once.
    for (auto poll = start;; poll += PollPeriod) {
        std::this_thread::sleep_until(poll);
        if (contestant.screen->ShowsPicture())
            return SecondsSince(start);
        // Checked after the picture, so a program that drew and then ended still gets its time
        // here.
        if (!launch->IsRunning() || Steady::now() - start > LongestStart)
            throw std::runtime_error(contestant.name + " shows no picture");
    }
}

// What a round records: nothing in the warm-up, the start alone, or the title's memory and
// processor time as well.
enum class Watch { Nothing, Start, StartAndTitle };

// Plays one round from launch to stop, and adds its figures to the contestant's. The program is
// gone before the next one starts, so no two compete for the processor.
void Play(Contestant& contestant, const Pace& pace, Watch watch)
{
    std::optional<Launch> launch;
    const double seconds = TimeFirstPicture(contestant, launch);
    Launch* running = &*launch;
    if (watch != Watch::Nothing)
        contestant.starts.push_back(seconds);
    if (watch == Watch::StartAndTitle) {
        std::this_thread::sleep_for(pace.settle);
        // Only the difference from this reading counts, which leaves out the work of starting and
        // settling.
        const double busyBefore = running->ProcessorSeconds();
        const auto start = Steady::now();
        std::this_thread::sleep_for(pace.watched);
        // Divided by the time that really passed, as a sleep can overrun: 3 s of processor time in
        // 6 s is a share of 0.5. Several busy threads can bring it above 1.
        contestant.shares.push_back(
            (running->ProcessorSeconds() - busyBefore) / SecondsSince(start));
        contestant.mebibytes.push_back(running->ResidentMebibytes());
        // An ended program keeps its entry in /proc until it is waited for, so the readings above
        // need not fail by themselves. This check keeps such figures out of the table.
        if (!running->IsRunning())
            throw std::runtime_error(contestant.name + " ended on its title");
    }
    launch->Stop();
}

using Figures = std::vector<double> Contestant::*;

/// How the game's figure compares with another program's in the same rounds.
std::string Beside(
    const Contestant& game, const Contestant* other, Figures figures, std::string_view format)
{
    if (!other)
        return "; the anchor (flare-game) is not installed";
    // Reads like "; 1.20 times the floor (0.25 s)", where the bracket holds the other program's
    // own median. The format arrives as a parameter, hence fmt::runtime.
    return fmt::format("; {:.2f} times {} ({})", MedianRatio(game.*figures, other->*figures),
        other->name, fmt::format(fmt::runtime(format), Median(other->*figures)));
}

void ReportStart(const Contestant& game, const Contestant& floor, const Contestant* anchor)
{
    constexpr double MostTimesTheFloor = 1.3;
    const double timesTheFloor = MedianRatio(game.starts, floor.starts);
    // Without the anchor this half of the target counts as met, and the floor alone decides.
    const bool isBelowAnchor = !anchor || MedianRatio(game.starts, anchor->starts) < 1;
    Report::Row("start to the first picture",
        fmt::format("{:.2f} s{}{}", Median(game.starts),
            Beside(game, &floor, &Contestant::starts, "{:.2f} s"),
            Beside(game, anchor, &Contestant::starts, "{:.2f} s")),
        fmt::format("at most {} times the floor, and below the anchor", MostTimesTheFloor),
        timesTheFloor <= MostTimesTheFloor && isBelowAnchor);
}

/// The floor shows how much of these the window and the graphics driver take by themselves.
void ReportTitle(const Contestant& game, const Contestant& floor, const Contestant* anchor)
{
    constexpr double MostMebibytes = 100;
    constexpr double MostShare = 0.5;
    // Only the game's own median is held against the limit here, as with the share below. The
    // comparisons are shown but decide nothing.
    const double mebibytes = Median(game.mebibytes);
    Report::Row("the title's resident memory",
        fmt::format("{:.0f} MiB{}{}", mebibytes,
            Beside(game, &floor, &Contestant::mebibytes, "{:.0f} MiB"),
            Beside(game, anchor, &Contestant::mebibytes, "{:.0f} MiB")),
        fmt::format("at most {} MiB", MostMebibytes), mebibytes <= MostMebibytes);
    const double share = Median(game.shares);
    Report::Row("the title's share of a core, left alone",
        fmt::format("{:.2f}{}{}", share, Beside(game, &floor, &Contestant::shares, "{:.2f}"),
            Beside(game, anchor, &Contestant::shares, "{:.2f}")),
        fmt::format("at most {}", MostShare), share <= MostShare);
}

} // namespace

void MeasureStart(const BenchmarkOptions& options)
{
    // The floor and the game are looked for beside this executable, whatever the working directory
    // is.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    // Held by pointer, so that `floor`, `game` and `anchor` stay valid when the vector grows and
    // moves its elements.
    std::vector<std::unique_ptr<Contestant>> field;
    field.push_back(std::make_unique<Contestant>("the floor", folder / "lanternhold-floor"));
    Contestant& floor = *field.back();
    field.push_back(std::make_unique<Contestant>("the game", folder / "lanternhold"));
    Contestant& game = *field.back();
    // The game's data goes inside its temporary home, which all its rounds share.
    game.line.arguments = {"--data-dir", game.home.Path() / "game"};
    Contestant* anchor = nullptr;
    if (fs::exists(AnchorProgram)) {
        field.push_back(std::make_unique<Contestant>("the anchor", AnchorProgram));
        anchor = field.back().get();
    }

    const Pace pace = options.quick ? Pace{1s, 1s, 1, 1} : Pace{6s, 6s, 7, 5};
    // The first start of each makes its folders, and brings its files into the cache.
    for (auto& contestant : field)
        Play(*contestant, pace, Watch::Nothing);
    // The programs take turns within each round, so a slow spell of the machine tends to fall on
    // all of them. It also puts a round's start at the same index in each one's `starts`.
    for (int round = 0; round < pace.rounds; ++round) {
        for (auto& contestant : field)
            Play(*contestant, pace, round < pace.titleRounds ? Watch::StartAndTitle : Watch::Start);
    }
    ReportStart(game, floor, anchor);
    ReportTitle(game, floor, anchor);
}
