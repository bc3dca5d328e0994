// The long runs of the saved battle, with nothing drawn.

#include "battle/managers/CharacterManager.h"
#include "battle/managers/EnemyManager.h"
#include "core/system/GameState.h"
#include "devtools/benchmark/Measures.h"
#include "devtools/benchmark/Report.h"
#include "devtools/benchmark/ScriptedGame.h"
#include "devtools/playtest/Usage.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/World.h"

#include <fstream>

namespace {

constexpr int MinutesAnHour = 60;
// ReportCrowd fails a battle whose average falls below this, and RetuneSave aims ten higher, at
// 40, so a retuned save starts with slack.
constexpr int LeastCrowd = 30;

/// What a stretch of battle was like, and what it cost.
struct Stretch {
    double cpuSeconds = 0;
    std::int64_t kills = 0;
    double averageEnemies = 0;
    int peakObjects = 0;
    double peakMegabytes = 0;
};

// Plays that many minutes of game time as fast as the machine allows, and measures them. The game
// must hold a loaded save with a full party, and `minutes` must be above zero, since the average
// divides by it. It may be called again on the same game, which then fights on from where it
// stood.
Stretch Fight(ScriptedGame& game, int minutes)
{
    constexpr int FramesAMinute = 60 * Clock::FramesPerSecond;
    if (std::ssize(CharacterManager::Instance().GetCharacterList()) != CharacterManager::SlotCount)
        throw std::runtime_error("the save's party is not full");

    Stretch stretch;
    std::int64_t enemyFrames = 0;
    // Zeroed here so that the kills read at the end belong to this stretch alone, even when one
    // game fights twelve in a row.
    game.session.stats = {};
    // As when the players' loop runs minimised: nobody sees this battle.
    WorldView::Current().SetWatched(false);
    const double start = Usage::ProcessSeconds();
    for (int minute = 0; minute < minutes; ++minute) {
        for (int frame = 0; frame < FramesAMinute; ++frame) {
            game.session.Frame();
            // A battle that stands still is no work, however full its field.
            if (GameState::IsGamePlay())
                enemyFrames += std::ssize(EnemyManager::Instance().GetFieldEnemys());
            stretch.peakObjects = std::max(stretch.peakObjects, World::Current().ObjectCount());
        }
        // Sampled once a game minute, after its last frame, so a rise and fall within the minute
        // goes unseen, whereas the objects are counted after every frame.
        stretch.peakMegabytes = std::max(stretch.peakMegabytes, Usage::ResidentMegabytes());
    }
    stretch.cpuSeconds = Usage::ProcessSeconds() - start;
    stretch.kills = game.session.stats.kills;
    // The divisor takes in the frames when play stood still, so those pull the average down: 40
    // enemies during half of the frames count as 20.
    stretch.averageEnemies = static_cast<double>(enemyFrames) / (minutes * FramesAMinute);
    game.RequireNoErrors();
    return stretch;
}

void ReportCrowd(double averageEnemies, std::int64_t kills)
{
    Report::Row("  its crowd",
        fmt::format("{:.1f} enemies on average, {} kills", averageEnemies, kills),
        fmt::format("{} enemies or more", LeastCrowd), averageEnemies >= LeastCrowd && kills > 0);
}

// One format serves for writing the line and for finding it: with an empty level it yields just
// the prefix, trailing space included, that RetuneSave looks for.
std::string SetAttackLevel(std::string_view level)
{
    return fmt::format("set PlayerCommonStatLevelInformation/atk_level {}", level);
}

} // namespace

void MeasureHour(const BenchmarkOptions& options)
{
    constexpr double LeastSpeed = 1000;
    const int minutes = options.quick ? 1 : MinutesAnHour;
    ScriptedGame game;
    game.LoadSave(options.save);
    const Stretch hour = Fight(game, minutes);

    // Game seconds for each second of processor time: an hour is 3,600 s, so a speed of 1,000
    // leaves at most 3.6 s of CPU.
    const double speed = minutes * 60 / hour.cpuSeconds;
    Report::Row("an hour of battle with six heroes, not drawn",
        fmt::format("{:.0f} times real time ({:.1f} s of CPU)", speed, hour.cpuSeconds),
        fmt::format("{} times or better", LeastSpeed), speed >= LeastSpeed);
    ReportCrowd(hour.averageEnemies, hour.kills);
}

void MeasureTwelveHours(const BenchmarkOptions& options)
{
    constexpr double MostGrowthPercent = 5;
    constexpr double MostMegabytes = 100;
    ScriptedGame game;
    game.LoadSave(options.save);
    // All the stretches share the one game loaded above, so whatever it fails to give back piles
    // up from hour to hour and shows as growth.
    std::vector<Stretch> hours(options.quick ? 1 : 12);
    double enemies = 0;
    std::int64_t kills = 0;
    for (Stretch& hour : hours) {
        hour = Fight(game, options.quick ? 1 : MinutesAnHour);
        // Each hour weighs the same: twelve hours of 36 enemies add 3 apiece and come to 36.
        enemies += hour.averageEnemies / static_cast<double>(hours.size());
        kills += hour.kills;
    }

    // Takes a pointer to the member because one peak is an int and the other a double. The first
    // hour is itself among the candidates for the highest, so growth is never negative, and a
    // quick run with its single stretch shows 0 %. From 200 objects, 209 is +4.5 % and passes, 211
    // is +5.5 % and fails.
    const auto reportPeak = [&](std::string_view work, auto Stretch::* peak) {
        const double first = hours.front().*peak;
        const double highest = std::ranges::max(hours, {}, peak).*peak;
        const double growth = (highest / first - 1) * 100;
        Report::Row(work,
            fmt::format(
                "{:.0f} in the first hour, {:.0f} at most: +{:.1f} %", first, highest, growth),
            fmt::format("within {} %", MostGrowthPercent), growth <= MostGrowthPercent);
        return highest;
    };
    reportPeak("twelve hours of battle: peak objects", &Stretch::peakObjects);
    const double megabytes = reportPeak("  peak memory in MB", &Stretch::peakMegabytes);
    Report::Row("  memory when not drawing", fmt::format("{:.1f} MB", megabytes),
        fmt::format("under {} MB", MostMegabytes), megabytes < MostMegabytes);
    ReportCrowd(enemies, kills);
}

void RetuneSave(const BenchmarkOptions& options)
{
    constexpr int HighestLevel = 5000;
    constexpr int TrialMinutes = 3;
    // The party grows a little stronger in twelve hours.
    constexpr int WantedCrowd = LeastCrowd + 10;
    // Every trial loads the save into a new game, so no level inherits the field or the progress
    // of the one tried before.
    const auto leavesCrowd = [&](int level) {
        ScriptedGame game;
        game.LoadSave(options.save);
        game.Run(SetAttackLevel(std::to_string(level)));
        game.Run("restart");
        game.Run("enter");
        const Stretch trial = Fight(game, TrialMinutes);
        Report::Detail(fmt::format(
            "attack level {}: {:.1f} enemies, {} kills", level, trial.averageEnemies, trial.kills));
        return trial.averageEnemies >= WantedCrowd;
    };
    // The binary search below needs the crowd to thin out as the attack level rises: once one
    // level fails, all higher ones must fail too. It then settles 5,001 levels in about 13 trials.
    const auto levels = std::views::iota(0, HighestLevel + 1);
    // The partition point is the first level that leaves too few enemies, so one less is the
    // highest that fits: if 121 is the first to fail, 120 is kept. If even level 0 fails this
    // gives -1, and if none fails it gives 5,000, where the real limit may lie higher; both are
    // refused.
    const auto level = std::ranges::partition_point(levels, leavesCrowd) - levels.begin() - 1;
    if (level < 0 || level == HighestLevel)
        throw std::runtime_error("no attack level fits: give the save another stage");

    std::string script;
    std::ifstream file(options.save);
    for (std::string line; std::getline(file, line);) {
        const bool isAttack = line.starts_with(SetAttackLevel(""));
        script += (isAttack ? SetAttackLevel(std::to_string(level)) : line) + '\n';
    }
    // Opening the file for writing empties it, so the whole script has been gathered in memory
    // first. The flush makes a failed write show in the stream's state while it is still being
    // tested.
    if (!(std::ofstream(options.save) << script << std::flush))
        throw std::runtime_error("cannot write " + options.save.string());
}
