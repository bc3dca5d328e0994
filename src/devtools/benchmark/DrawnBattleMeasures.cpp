// The battle drawn in a real window, with every pixel filled by the software driver, beside the
// anchor's own scene: the processor that a frame on the screen costs, the memory, and how long the
// frames take, as the X server sees the pictures arrive.

#include "app/GameLoop.h"
#include "devtools/benchmark/Launch.h"
#include "devtools/benchmark/Measures.h"
#include "devtools/benchmark/PictureTimes.h"
#include "devtools/benchmark/PrivateScreen.h"
#include "devtools/benchmark/Report.h"
#include "devtools/benchmark/ScriptedGame.h"
#include "devtools/benchmark/Statistics.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/graphics/Display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::seconds;
using namespace std::chrono_literals;

struct Size {
    int width, height;
};
constexpr Size Portrait{720, 1280};
constexpr Size LargePortrait{1440, 2560};
/// Room round the window, which no window manager places.
constexpr int Margin = 40;

// A relative path, so the benchmark must be started from the folder that holds `tests`.
const fs::path AnchorHome = "tests/fixtures/benchmark/flare-home";

struct Pace {
    Seconds settle;  ///< after the battle first shows, before it is watched
    Seconds watched; ///< at the portrait size
    Seconds large;   ///< at the large size, for the processor alone
    // Must not be later than `watched`: Watch sleeps until this moment before it ends the stretch,
    // so a later one would lengthen what is measured.
    Seconds firstMemory;
    Seconds lastMemory; ///< the memory again then, if it is longer than `watched`
    int rounds;
};

/// What one program showed in a round.
struct Watched {
    double processorPerFrame = 0; ///< milliseconds of all its threads
    std::vector<double> frames;   ///< milliseconds between pictures
    Launch::Memory firstMemory, lastMemory;
};

/// A program's figures over the rounds.
struct Contestant {
    std::string name;
    // Add appends one value to each of these per round, so the same index means the same round in
    // all of them.
    std::vector<double> processor, largeProcessor, residentFirst, proportionalFirst, residentLast,
        proportionalLast, medianFrame, slowFrame, longestFrame;

    // The large size contributes its processor time only; memory and frame times come from the
    // portrait run. That run must have at least one frame interval, which Watch ensures by
    // refusing fewer than two pictures.
    void Add(const Watched& portrait, const Watched& large)
    {
        processor.push_back(portrait.processorPerFrame);
        largeProcessor.push_back(large.processorPerFrame);
        residentFirst.push_back(portrait.firstMemory.residentMebibytes);
        proportionalFirst.push_back(portrait.firstMemory.proportionalMebibytes);
        residentLast.push_back(portrait.lastMemory.residentMebibytes);
        proportionalLast.push_back(portrait.lastMemory.proportionalMebibytes);
        medianFrame.push_back(Median(portrait.frames));
        slowFrame.push_back(Quantile(portrait.frames, 0.99));
        longestFrame.push_back(std::ranges::max(portrait.frames));
    }
};

double MillisecondsBetween(Steady::time_point from, Steady::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// Starts the game in a copy of this process, and returns once its battle is drawn.
std::unique_ptr<Launch> StartGame(
    const PrivateScreen& screen, Size size, const BenchmarkOptions& options)
{
    // The child sends one byte through this pipe once its save is loaded, and the parent waits for
    // it: `ends[0]` is for reading, `ends[1]` for writing.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot start the game");
    auto launch = std::make_unique<Launch>([&] {
        close(ends[0]);
        // Set before the game is built, since its real window opens on the display named here. It
        // changes the child's environment only.
        setenv("DISPLAY", screen.Name().c_str(), 1);
        ScriptedGame game(ScriptedGame::Window::Real, size.width, size.height);
        game.LoadSave(options.save);
        constexpr char Ready = 1;
        // Must come before the game loop, which holds the child from then on while the parent
        // would still be waiting.
        if (write(ends[1], &Ready, 1) != 1)
            throw std::runtime_error("cannot tell that the battle is ready");
        close(ends[1]);
        RunGameLoop(game.session.Game());
        game.RequireNoErrors();
    });
    // The parent has to give up its own copy of the writing end. If the child then dies while
    // loading, the pipe has no writer left, `read` returns 0 and the failure shows at once,
    // instead of after the full three minutes.
    close(ends[1]);
    constexpr int LongestLoadMilliseconds = 180'000;
    pollfd ready{.fd = ends[0], .events = POLLIN, .revents = 0};
    char sign = 0;
    const bool isReady =
        poll(&ready, 1, LongestLoadMilliseconds) == 1 && read(ends[0], &sign, 1) == 1;
    close(ends[0]);
    if (!isReady)
        throw std::runtime_error("the game's battle does not start");
    return launch;
}

/// The anchor's folders, with its hero standing in its first map and its window at `size`.
void MakeAnchorHome(const fs::path& home, Size size)
{
    // The same home is used for every run, so overwriting puts the fixture's files back as they
    // were, whatever the last run saved over them.
    fs::copy(AnchorHome, home, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path settings = home / "config/flare/settings.txt";
    std::stringstream text;
    text << std::ifstream(settings).rdbuf();
    std::string changed = std::regex_replace(
        text.str(), std::regex("resolution_w=\\d+"), fmt::format("resolution_w={}", size.width));
    changed = std::regex_replace(
        changed, std::regex("resolution_h=\\d+"), fmt::format("resolution_h={}", size.height));
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the program that reads it starts.
    std::ofstream(settings) << changed;
}

/// Starts the anchor, and returns once its scene has had time to load.
std::unique_ptr<Launch> StartAnchor(
    PrivateScreen& screen, Size size, const fs::path& home, const Pace& pace)
{
    MakeAnchorHome(home, size);
    const std::string folder = home.string();
    // HOME and all the XDG folders point into the copied home, which keeps the user's own settings
    // and saves out of the measurement. SDL's dummy driver does without a sound device.
    auto launch = std::make_unique<Launch>(ProgramLine{.program = AnchorProgram,
        .arguments = {"--load-slot=1"},
        .environment = {"DISPLAY=" + screen.Name(), "HOME=" + folder,
            "XDG_CONFIG_HOME=" + folder + "/config", "XDG_DATA_HOME=" + folder + "/data",
            "XDG_CACHE_HOME=" + folder + "/cache", "SDL_AUDIODRIVER=dummy"}});
    // Looks every 50 ms, and gives up early if the program has exited rather than waiting out the
    // minute.
    for (const auto deadline = Steady::now() + 60s; !screen.ShowsPicture();) {
        if (!launch->IsRunning() || Steady::now() > deadline)
            throw std::runtime_error("the anchor shows no picture");
        std::this_thread::sleep_for(50ms);
    }
    // From its first picture it loads the saved game, which takes a few seconds.
    std::this_thread::sleep_for(pace.settle);
    // Watch waits for `settle` once more, so the anchor gets twice that time before it is
    // measured.
    return launch;
}

/// Watches a program that is drawing its scene; at the portrait size, its memory as well, at the
/// pace's two moments, leaving it running past `length` for the second if need be.
Watched Watch(Launch& program, const PrivateScreen& screen, Seconds length, const Pace& pace)
{
    // The length alone tells the two sizes apart, so `large` and `watched` must differ in every
    // pace; if they were equal, the large run would be treated as a portrait one too.
    const bool isPortrait = length == pace.watched;
    PictureTimes pictures(screen.Name());
    std::this_thread::sleep_for(pace.settle);
    // Throws away the pictures that came while the program settled, so that the next Take returns
    // only those of the watched stretch.
    pictures.Take();
    const double busyAtStart = program.ProcessorSeconds();
    const auto start = Steady::now();
    Watched watched;
    if (isPortrait) {
        std::this_thread::sleep_until(start + pace.firstMemory);
        watched.firstMemory = program.MemoryNow();
    }
    std::this_thread::sleep_until(start + length);
    // Processor time and pictures are both read here, before the wait for the later memory figure,
    // so that they cover the same stretch. In the long battle the program runs on for another 480
    // s that must not count.
    const double busy = program.ProcessorSeconds() - busyAtStart;
    const std::vector<Steady::time_point> seen = pictures.Take();
    if (isPortrait) {
        // Where `lastMemory` is no later than the stretch, this moment has passed already and the
        // sleep returns at once.
        std::this_thread::sleep_until(start + std::max(length, pace.lastMemory));
        watched.lastMemory = program.MemoryNow();
    }
    // Two pictures are the least that give one interval, and the test also keeps the division
    // below from meeting zero.
    if (!program.IsRunning() || seen.size() < 2)
        throw std::runtime_error("a program stopped drawing");
    // For example, 36 s of processor time over 3,600 pictures is 10 ms for each.
    watched.processorPerFrame = busy * 1000 / static_cast<double>(seen.size());
    for (std::size_t picture = 1; picture < seen.size(); ++picture)
        watched.frames.push_back(MillisecondsBetween(seen[picture - 1], seen[picture]));
    program.Stop();
    return watched;
}

// The tail of a report's cell: the ratio to the anchor, with the anchor's own median in the
// caller's format. That format is known only at run time, so a mistake in it throws instead of
// failing to compile. A null anchor gives a remark in place of figures.
std::string Beside(const Contestant& game, const Contestant* anchor,
    std::vector<double> Contestant::* figures, std::string_view format)
{
    if (!anchor)
        return "; the anchor (flare-game) is not installed";
    return fmt::format("; {:.2f} times the anchor ({})",
        MedianRatio(game.*figures, anchor->*figures),
        fmt::format(fmt::runtime(format), Median(anchor->*figures)));
}

/// At most `most` times the anchor's; met where there is none to compare with.
bool IsWithin(const Contestant& game, const Contestant* anchor,
    std::vector<double> Contestant::* figures, double most)
{
    return !anchor || MedianRatio(game.*figures, anchor->*figures) <= most;
}

void ReportProcessor(const Contestant& game, const Contestant* anchor)
{
    Report::Row("drawn battle: processor per frame shown",
        fmt::format("{:.1f} ms{}", Median(game.processor),
            Beside(game, anchor, &Contestant::processor, "{:.1f} ms")),
        "at most the anchor's", IsWithin(game, anchor, &Contestant::processor, 1));
    Report::Row("  the same at 1440x2560",
        fmt::format("{:.1f} ms{}", Median(game.largeProcessor),
            Beside(game, anchor, &Contestant::largeProcessor, "{:.1f} ms")),
        "at most 1.5 times the anchor's", IsWithin(game, anchor, &Contestant::largeProcessor, 1.5));
    // 1440x2560 has exactly four times the pixels of 720x1280. If a part p of the portrait frame
    // grows with the pixels, the ratio is 1 + 3p, so a limit of 2 lets that part be a third at
    // most.
    constexpr double MostForFourTimesThePixels = 2;
    // Measures the game against itself, so this row is judged even where there is no anchor.
    const double growth = MedianRatio(game.largeProcessor, game.processor);
    Report::Row("  four times the pixels against one",
        fmt::format("{:.2f} times{}", growth,
            anchor ? fmt::format("; the anchor {:.2f} times",
                         MedianRatio(anchor->largeProcessor, anchor->processor))
                   : ""),
        fmt::format("at most {} times", MostForFourTimesThePixels),
        growth <= MostForFourTimesThePixels);
}

void ReportMemory(const Contestant& game, const Contestant* anchor, const Pace& pace, bool isLong)
{
    // Only the resident figure decides whether the row passes; the proportional one is shown
    // beside it.
    const auto row = [&](Seconds when, std::vector<double> Contestant::* resident,
                         std::vector<double> Contestant::* proportional) {
        Report::Row(fmt::format("  resident memory after {} s", when.count()),
            fmt::format("{:.0f} MiB{}; proportional {:.0f} MiB{}", Median(game.*resident),
                Beside(game, anchor, resident, "{:.0f} MiB"), Median(game.*proportional),
                Beside(game, anchor, proportional, "{:.0f} MiB")),
            "at most the anchor's", IsWithin(game, anchor, resident, 1));
    };
    row(pace.firstMemory, &Contestant::residentFirst, &Contestant::proportionalFirst);
    // In an ordinary run the second moment is simply the end of the stretch, and its figures are
    // gathered but not shown.
    if (isLong)
        row(pace.lastMemory, &Contestant::residentLast, &Contestant::proportionalLast);
}

void ReportFrames(const Contestant& game, const Contestant* anchor, const Pace& pace)
{
    constexpr double MostTimesTheAnchor = 1.5;
    Report::Row(fmt::format("  frames over {} s: median, 99th percentile", pace.watched.count()),
        fmt::format("{:.1f}, {:.1f} ms{}{}", Median(game.medianFrame), Median(game.slowFrame),
            Beside(game, anchor, &Contestant::medianFrame, "{:.1f} ms"),
            anchor ? fmt::format(", {:.1f} ms", Median(anchor->slowFrame)) : ""),
        "none", true);
    // Of the frame times only the longest has a limit; the row above always passes.
    Report::Row("  the longest frame",
        fmt::format("{:.0f} ms{}", Median(game.longestFrame),
            Beside(game, anchor, &Contestant::longestFrame, "{:.0f} ms")),
        fmt::format("at most {} times the anchor's", MostTimesTheAnchor),
        IsWithin(game, anchor, &Contestant::longestFrame, MostTimesTheAnchor));
}

} // namespace

void MeasureDrawnBattle(const BenchmarkOptions& options)
{
    // The values follow the order of the fields in Pace: settle, watched, large, first memory,
    // last memory, rounds. A quick run wins over the long battle if both are asked for.
    Pace pace = options.quick ? Pace{2s, 4s, 2s, 2s, 4s, 1}
        : options.longBattle  ? Pace{5s, 120s, 30s, 30s, 600s, 3}
                              : Pace{5s, 120s, 30s, 30s, 120s, 3};
    // Zero or less leaves the pace's own number of rounds.
    if (options.battleRounds > 0)
        pace.rounds = options.battleRounds;
    PrivateScreen portrait(Portrait.width + Margin, Portrait.height + Margin);
    PrivateScreen large(LargePortrait.width + Margin, LargePortrait.height + Margin);
    const bool hasAnchor = fs::exists(AnchorProgram);
    Contestant game{"the game"}, anchor{"the anchor"};
    TemporaryFolder anchorHome;
    // In turn, so that a machine whose load changes weighs on both alike.
    for (int round = 0; round < pace.rounds; ++round) {
        const auto watchGame = [&](PrivateScreen& screen, Size size, Seconds length) {
            // The program lives only within this call, and Watch stops it before the next one
            // starts, so the two contestants never compete for the processor.
            auto launch = StartGame(screen, size, options);
            return Watch(*launch, screen, length, pace);
        };
        const Watched ours = watchGame(portrait, Portrait, pace.watched);
        const Watched oursLarge = watchGame(large, LargePortrait, pace.large);
        game.Add(ours, oursLarge);
        if (!hasAnchor)
            continue;
        const auto watchAnchor = [&](PrivateScreen& screen, Size size, Seconds length) {
            auto launch = StartAnchor(screen, size, anchorHome.Path() / "home", pace);
            return Watch(*launch, screen, length, pace);
        };
        const Watched theirs = watchAnchor(portrait, Portrait, pace.watched);
        const Watched theirsLarge = watchAnchor(large, LargePortrait, pace.large);
        anchor.Add(theirs, theirsLarge);
    }
    // Null is how the reports learn that there is nothing to compare with: Beside then says so,
    // and IsWithin lets the row pass.
    const Contestant* other = hasAnchor ? &anchor : nullptr;
    Report::Detail("Pictures are counted as the X server sees them drawn, for both programs.");
    ReportProcessor(game, other);
    // A quick run shows the second memory row as well, since its two moments, 2 s and 4 s, differ
    // and the row's code gets exercised.
    ReportMemory(game, other, pace, options.longBattle || options.quick);
    ReportFrames(game, other, pace);
}
