// What the frames of crowded battles cost, drawn and not drawn.

#include "battle/enemies/BaseEnemy.h"
#include "battle/event/EventEnemies.h"
#include "battle/hud/DamageText.h"
#include "battle/managers/EnemyManager.h"
#include "core/scene/SceneManager.h"
#include "data/Tables.h"
#include "devtools/benchmark/FrameTimer.h"
#include "devtools/benchmark/Measures.h"
#include "devtools/benchmark/Report.h"
#include "devtools/benchmark/ScriptedGame.h"
#include "devtools/playtest/Usage.h"
#include "engine/graphics/Display.h"
#include "engine/scene/World.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

#include <map>
#include <string>

namespace {

/// The frames timed since it was last reset.
struct Tally {
    void Add(const FrameCost& cost)
    {
        ++frames;
        milliseconds += cost.milliseconds;
        presentMilliseconds += cost.presentMilliseconds;
        presentWallMilliseconds += cost.presentWallMilliseconds;
        mostDrawCalls = std::max(mostDrawCalls, cost.drawCalls);
        triangles += cost.triangles;
        vertices += cost.vertices;
    }
    // Counts that are empty mean a frame that was not counted by source. It must not raise
    // `framesWithSources`, or the averages would sink.
    void AddSources(const Renderer::SourceCounts& counts)
    {
        if (counts.empty())
            return;
        ++framesWithSources;
        for (const auto& [source, count] : counts)
            bySource[std::string(source)] += count;
    }
    /// The average triangles of each source, most first, on standard error.
    void PrintSources() const
    {
        // Divides by the counted frames, not by all of them, and a source absent from some counted
        // frames weighs as zero there. With no counted frame there is no source either, so nothing
        // is divided by zero.
        std::vector<std::pair<double, std::string>> sources;
        for (const auto& [source, count] : bySource)
            sources.emplace_back(count / framesWithSources, source);
        // The count stands first in the pair so that it decides the order; equal counts fall back
        // on the name, in reverse.
        std::ranges::sort(sources, std::greater{});
        fmt::print(stderr, "Triangles a frame by source:\n");
        for (const auto& [count, source] : sources)
            fmt::print(stderr, "{:9.1f}  {}\n", count, source.empty() ? "other" : source);
    }
    // Like the other averages, this needs at least one frame in the tally.
    double Average() const { return milliseconds / frames; }
    /// With the driver's time to put it on the screen.
    double AverageShown() const { return (milliseconds + presentMilliseconds) / frames; }
    double AveragePresentWall() const { return presentWallMilliseconds / frames; }

    int frames = 0;
    double milliseconds = 0;
    double presentMilliseconds = 0;
    double presentWallMilliseconds = 0;
    int mostDrawCalls = 0;
    double triangles = 0;
    double vertices = 0;
    double framesWithSources = 0;
    std::map<std::string, double> bySource;
};

// Counts the object and everything below it. An inactive object ends the walk, so its children
// don't count even if they are active themselves.
template <class T>
int CountActive(const Object& object)
{
    if (!object.IsActive())
        return 0;
    int count = object.GetComponent<T>() ? 1 : 0;
    for (const auto& child : object.Children())
        count += CountActive<T>(*child);
    return count;
}

/// Shows as many new numbers as there is room for.
void TopUpDamageNumbers()
{
    constexpr float Reach = 5;
    constexpr int CriticalOneIn = 3;
    Random& random = Random::Cosmetic();
    // The division rounds down and `<=` adds one more, so a second of frames always asks for more
    // numbers than the limit. With a limit of 100 and 30 frames a second, that would be 4 a frame,
    // or 120 a second.
    for (int i = 0; i <= DamageText::MaxAlive / Clock::FramesPerSecond; ++i) {
        DamageText::Show({random.Range(-Reach, Reach), random.Range(-Reach, Reach)},
            random.Range(1000, 10000), random.Range(0, CriticalOneIn) == 0);
    }
}

/// Fills the field with the stage's enemies, made harmless and too sturdy to die.
void FillField(int count)
{
    constexpr int Sturdy = 1'000'000'000;
    const auto& stage =
        DataManager::Require<StageInformation>(PlayerUtil::GetPlayerInformation().playing_stage);
    EnemyManager& enemies = EnemyManager::Instance();
    // Enemies already on the field would count towards the wanted number without being harmless or
    // sturdy.
    enemies.ClearAllFieldEnemy();
    // Goes through the waves again and again, as one pass may hold fewer enemies than wanted.
    // Reaching the count is the only way out, so the stage must name at least one enemy. The test
    // comes before each creation, so the field ends up with exactly `count`, even for zero.
    while (true) {
        for (const auto& [wave, kinds] : StageData::GetWaves(stage.index)) {
            for (const std::string& kind : kinds) {
                if (std::ssize(enemies.GetFieldEnemys()) == count)
                    return;
                // The overrides are chained in before Initialize, so they are already set when the
                // enemy is initialised.
                enemies.CreateEnemy(kind, wave, stage)
                    .SetBalanceHp(Sturdy)
                    .SetBalanceAtk(0)
                    .Initialize();
            }
        }
    }
}

enum class Drawing { Off, On };

/// The average frame of that many, once they have reached the fortress and are packed round it.
/// Not drawn, it is the thread's time for the frames alone.
double CostOfCrowd(const BenchmarkOptions& options, int count, Drawing drawing)
{
    ScriptedGame game;
    game.LoadSave(options.save);
    FillField(count);
    // The approach is over before any timing starts, so it is in neither average. A quick run
    // skips it.
    game.session.Run(options.quick ? 0 : 10);

    const double seconds = options.quick ? 0.1 : 20;
    // It draws after every frame from now on, so it lives as long as the game.
    std::optional<FrameTimer> timer;
    Tally tally;
    if (drawing == Drawing::On) {
        // The timer exists only for the drawn case; otherwise nothing is drawn and the tally stays
        // empty.
        timer.emplace(game.session);
        timer->timed.Subscribe([&](const FrameCost& cost) { tally.Add(cost); });
    }
    const double start = Usage::ThreadSeconds();
    game.session.Run(seconds);
    // Without a timer there is no cost per frame, so the thread's time over the whole run is
    // shared out among its frames. Rounding turns seconds times the frame rate into a whole
    // number: 0.1 s at 60 frames a second would be 6 frames.
    const double average = drawing == Drawing::On ? tally.Average()
                                                  : (Usage::ThreadSeconds() - start) * 1000 /
            static_cast<double>(std::llround(seconds * Clock::FramesPerSecond));
    game.RequireNoErrors();
    // The comparison in MeasureCrowds holds only for an exact number of enemies, so one that died
    // or one that joined spoils the run.
    if (std::ssize(EnemyManager::Instance().GetFieldEnemys()) != count)
        throw std::runtime_error("the crowd did not last");
    return average;
}

/// The frames of the scripted event while its whole horde stands, with damage numbers added up to
/// their limit.
Tally TimeEvent(const BenchmarkOptions& options, FrameTimer::Pixels pixels)
{
    // EventWork spells this number out in the report's text, so the two must change together.
    constexpr int Horde = 251;
    ScriptedGame game;
    game.LoadSave(options.save);
    SceneManager::Instance().LoadSceneStandard(SceneName::Event);
    game.session.Frame();

    FrameTimer timer(game.session, pixels);
    // Counting by source costs a little, so only one frame in so many is counted.
    constexpr int CountSourcesEvery = 8;
    Renderer& renderer = game.session.Game().GetDisplay().GetRenderer();
    Tally tally;
    // The order matters: Add raises `frames`, AddSources takes the counts of the frame just drawn,
    // and only then is counting switched for the next one. Once the eighth frame is tallied, the
    // ninth is counted by source.
    timer.timed.Subscribe([&](const FrameCost& cost) {
        tally.Add(cost);
        tally.AddSources(renderer.TrianglesBySource());
        renderer.CountSources(tally.frames % CountSourcesEvery == 0);
    });
    // Runs the game until the horde is there, or until it no longer is, and gives up after 30
    // seconds.
    const auto runUntilHorde = [&](bool isThere) {
        constexpr double PatienceSeconds = 30;
        const auto hasCome = [&] {
            const bool isFull = CountActive<EventEnemyMovement>(World::SceneRoot()) >= Horde;
            // The timer restarts after the walk through the scene, which is the benchmark's own
            // work, and before the numbers are shown, which is the game's.
            timer.Restart();
            TopUpDamageNumbers();
            return isFull == isThere;
        };
        if (!game.session.RunUntil(hasCome, PatienceSeconds))
            throw std::runtime_error("the event's horde does not come and go");
    };
    runUntilHorde(true);
    // Drops the frames from before the horde was complete, so the tally holds those from then
    // until it thins out. It is emptied in place because the subscriber holds a reference to this
    // very object.
    tally = {};
    runUntilHorde(false);
    game.RequireNoErrors();
    return tally;
}

constexpr std::string_view EventWork = "the event's 251 enemies, 100 damage numbers";

} // namespace

void MeasureEvent(const BenchmarkOptions& options)
{
    constexpr double MostMilliseconds = 1.5;
    constexpr int MostDrawCalls = 10;
    const Tally tally = TimeEvent(options, FrameTimer::Pixels::Skipped);
    tally.PrintSources();
    // The time is judged on the average frame, presenting included, but the draw calls on the
    // worst single frame.
    Report::Row(EventWork,
        fmt::format("{:.2f} ms of CPU a frame shown ({:.2f} before presenting), {} draw calls, "
                    "{:.0f} triangles from {:.0f} vertices",
            tally.AverageShown(), tally.Average(), tally.mostDrawCalls,
            tally.triangles / tally.frames, tally.vertices / tally.frames),
        fmt::format("{} ms, {} draw calls", MostMilliseconds, MostDrawCalls),
        tally.AverageShown() <= MostMilliseconds && tally.mostDrawCalls <= MostDrawCalls);
}

void MeasureEventPixels(const BenchmarkOptions& options)
{
    const Tally tally = TimeEvent(options, FrameTimer::Pixels::Filled);
    // For information only: there is no limit, and the row always passes.
    Report::Row("  the same, pixels filled by software",
        fmt::format("{:.2f} ms of CPU a frame shown, presenting {:.2f} ms on the clock",
            tally.AverageShown(), tally.AveragePresentWall()),
        "none", true);
}

void MeasureCrowds(const BenchmarkOptions& options)
{
    // Ten times the enemies should cost about ten times as much, so this leaves a tenth to spare.
    // If 200 take 1 ms, 2,000 may take 11 ms; a cost that grew with the square would come near 100
    // times.
    constexpr double MostTimes = 11;
    constexpr int Few = 200;
    constexpr int Many = 2000;
    for (const Drawing drawing : {Drawing::Off, Drawing::On}) {
        const double few = CostOfCrowd(options, Few, drawing);
        const double many = CostOfCrowd(options, Many, drawing);
        Report::Row(drawing == Drawing::On ? "2,000 enemies against 200, drawn"
                                           : "2,000 enemies against 200, not drawn",
            fmt::format("{:.1f} times ({:.2f} against {:.2f} ms a frame)", many / few, many, few),
            fmt::format("at most {} times", MostTimes), many / few <= MostTimes);
    }
}
