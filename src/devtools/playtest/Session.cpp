/*
 * Owns the running game and moves it on frame by frame, counting what happens on the way. Timed
 * runs turn seconds into frames and go through `Frame`, which steps the game, counts, draws if
 * asked, and only then tells its subscribers. Logged errors pile up until someone takes them.
 * `Start` must come before anything that uses the game; a restart replaces the game but keeps the
 * counts, the value sources and the subscriptions.
 */
#include "devtools/playtest/Session.h"

#include "battle/BattleEvents.h"
#include "battle/enemies/BaseEnemy.h"
#include "battle/managers/EnemyManager.h"
#include "battle/managers/InGameManager.h"
#include "devtools/playtest/Arguments.h"
#include "engine/base/Random.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Display.h"

#include <cmath>
#include <ostream>

namespace {

std::int64_t FramesIn(double seconds)
{
    constexpr double LongestRun = 1e9;
    if (seconds < 0 || seconds > LongestRun)
        throw CommandError(fmt::format("cannot run for {} seconds", seconds));
    // Rounds to the nearest frame, so a very short time may give none. The upper limit keeps the
    // product far inside 64 bits.
    return std::llround(seconds * Clock::FramesPerSecond);
}

// To be called once for each enemy manager, as a second call would count each death twice. In a
// dungeon only the kills are counted.
void CountOutcomes(PlayStats& stats, EnemyManager& enemies)
{
    enemies.EnemyDeathEvent.Subscribe([&stats] { ++stats.kills; });
    if (InGameManager::Instance().IsDungeon)
        return;
    BattleEvents& events = BattleEvents::Instance();
    events.bossSpawned.Subscribe(&enemies, [&stats](BaseEnemy&) { ++stats.bossFights; });
    events.bossDefeated.Subscribe(&enemies, [&stats] { ++stats.bossWins; });
    enemies.enemyLeft.Subscribe([&stats](const BaseEnemy& enemy) {
        // An enemy that leaves alive does not count, nor does a boss.
        if (!enemy.IsBoss && enemy.Hp() <= 0 && enemy.EnemyState == BaseEnemy::State::Attack)
            ++stats.killsAtWall;
    });
}

} // namespace

Session::Session(ApplicationOptions options, std::filesystem::path outDir, std::ostream& output)
    : options(std::move(options)), outDir(std::move(outDir)), output(output),
      listener([this](Log::Level level, std::string_view message) { OnLog(level, message); })
{
}

void Session::Start()
{
    game.emplace(options);
    // Fired once the game exists, so subscribers can already use it.
    onStart();
}

void Session::Restart(bool quitFirst, double secondsLater)
{
    if (quitFirst)
        game->Quit();
    // The new game's clock goes on from where the old one stands, so this is read before the old
    // game is dropped. A wall time of 12.3456 s becomes 12346 ms, and then the extra seconds are
    // added.
    options.clockStart =
        DateTime::FromUnixMilliseconds(std::llround(Clock::Current().WallTime() * 1000))
            .AddSeconds(secondsLater);
    beforeStop();
    game.reset();
    // A language given in the options holds for the first start only.
    options.language.reset();
    // Another seed, or every start would roll the same summons and make the same account ids.
    options.seed = Random(options.seed).Next();
    Start();
}

float Session::UnitsPerPixel() const
{
    // If the fitted canvas is half as many pixels high as `CanvasSize::Height`, a pixel is 2
    // units.
    return CanvasSize::Height / Window::FitCanvas(options.width, options.height).h;
}

void Session::Frame()
{
    game->Frame();
    ++stats.frames;
    CountEnemies();
    if (drawsEveryFrame) {
        game->DrawComplete();
        stats.maxDrawCalls = std::max(stats.maxDrawCalls, game->GetDisplay().DrawCalls());
        ++stats.drawnFrames;
        stats.pixelsCovered += game->GetDisplay().GetRenderer().PixelsCovered();
    }
    afterFrame();
}

void Session::Run(double seconds)
{
    for (std::int64_t left = FramesIn(seconds); left > 0; --left)
        Frame();
}

bool Session::RunUntil(const std::function<bool()>& condition, double timeLimit)
{
    // The condition is asked before the first frame and once more after the last, so a limit of 0
    // still gives it one chance without running the game.
    for (std::int64_t left = FramesIn(timeLimit); !condition(); --left) {
        if (left == 0)
            return false;
        Frame();
    }
    return true;
}

void Session::Print(std::string_view line)
{
    output << line << '\n' << std::flush;
}

Json Session::ValueAt(const std::string& path) const
{
    // The first source that answers wins, so the order in which they were added matters.
    for (const auto& source : valueSources) {
        if (std::optional<Json> value = source(path))
            return std::move(*value);
    }
    throw CommandError("there is no value at " + path);
}

void Session::OnLog(Log::Level level, std::string_view message)
{
    if (level != Log::Level::Error)
        return;
    // Guards the list against messages logged from another thread while it is being taken.
    const std::scoped_lock lock(errorsMutex);
    errors.emplace_back(message);
}

std::vector<std::string> Session::TakeErrors()
{
    std::vector<std::string> taken;
    {
        const std::scoped_lock lock(errorsMutex);
        // Only the swap happens under the lock; the excuses run after it, so they do not hold up
        // `OnLog`.
        taken.swap(errors);
    }
    std::erase_if(taken, [this](const std::string& error) {
        return std::ranges::any_of(
            errorExcuses, [&](const auto& excuses) { return excuses(error); });
    });
    return taken;
}

void Session::RequireNoErrors()
{
    // This empties the list, so an error fails one check and not the next ones as well.
    if (const std::vector<std::string> logged = TakeErrors(); !logged.empty()) {
        throw CommandError(
            fmt::format("the game logged {} error(s), the first: {}", logged.size(), logged[0]));
    }
}

void Session::CountEnemies()
{
    if (!EnemyManager::HasInstance())
        return;
    EnemyManager& enemies = EnemyManager::Instance();
    // True in the first frame that sees a new manager, and that is when its events are subscribed
    // to.
    if (std::exchange(countedEnemies, Ref(enemies)) != Ref(enemies))
        CountOutcomes(stats, enemies);
    const auto onField = static_cast<int>(enemies.GetFieldEnemys().size());
    stats.maxEnemies = std::max(stats.maxEnemies, onField);
    if (InGameManager::IsGamePlay() && InGameManager::HasInstance() &&
        !InGameManager::Instance().IsDungeon) {
        // Both sums move together, which the average relies on: frames with 3, 5 and 4 enemies add
        // 3 here and 12 below, an average of 4. The maximum above takes in dungeons too.
        ++stats.playFrames;
        stats.enemyFrames += onField;
    }
}
