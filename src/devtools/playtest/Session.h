#pragma once

#include "app/Application.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Signal.h"

#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class EnemyManager;

/// What `stats` reports, counted since it last did.
struct PlayStats {
    std::int64_t frames = 0;
    std::int64_t kills = 0;
    std::int64_t killsAtWall = 0; ///< Of enemies that had come close enough to strike.
    int bossFights = 0;           ///< On stages, not in dungeons.
    int bossWins = 0;
    int maxEnemies = 0;
    std::int64_t playFrames = 0;  ///< Of a running stage, outside dungeons.
    std::int64_t enemyFrames = 0; ///< The field's enemies, summed over those frames.
    int maxDrawCalls = 0;
    std::int64_t drawnFrames = 0;
    double pixelsCovered = 0; ///< By the drawn frames' triangles, summed.
    double cpuSecondsAtStart = 0;
};

/// The game under a script's control: it runs frames on the virtual clock, restarts, and keeps the
/// errors that the game logs. Commands hook in through its public members.
class Session {
public:
    Session(ApplicationOptions options, std::filesystem::path outDir, std::ostream& output);

    void Start();
    Application& Game() { return *game; }
    /// Canvas units to one pixel of the window that `--size` names.
    float UnitsPerPixel() const;
    /// Ends the game, with or without its chance to save, and starts it again that much later.
    void Restart(bool quitFirst, double secondsLater);

    void Frame();
    /// Runs the whole number of frames nearest to `seconds`.
    void Run(double seconds);
    /// Runs until `condition` holds, which may be at once. False after `timeLimit` seconds.
    bool RunUntil(const std::function<bool()>& condition, double timeLimit);

    /// Writes one line to standard output.
    void Print(std::string_view line);
    const std::filesystem::path& OutDir() const { return outDir; }

    /// Asks each of `valueSources` in turn. Throws `CommandError` when none knows the path.
    Json ValueAt(const std::string& path) const;
    /// The errors logged since this was last asked that nothing excuses.
    std::vector<std::string> TakeErrors();
    /// Takes them, and throws `CommandError` if there are any.
    void RequireNoErrors();

    /// After each boot: the place to subscribe to the new game's signals.
    Signal<> onStart;
    /// In a restart, just before the old game is gone.
    Signal<> beforeStop;
    Signal<> afterFrame;
    /// What `get` and `expect` can read. A source answers none for a path that is not its own.
    std::vector<std::function<std::optional<Json>(const std::string& path)>> valueSources;
    /// Each adds lines to a failure's account of what was on the screen.
    std::vector<std::function<std::string()>> screenDescribers;
    /// An error that one of these accepts was asked for, and does not fail the script.
    std::vector<std::function<bool(std::string_view message)>> errorExcuses;

    bool drawsEveryFrame = false;
    /// A widget is tapped in the first frame in which it can be touched, not once its popup has
    /// opened.
    bool tapsAtFirstFrame = false;
    PlayStats stats;

private:
    void CountEnemies();

    Ref<EnemyManager> countedEnemies;
    void OnLog(Log::Level level, std::string_view message);

    ApplicationOptions options;
    std::filesystem::path outDir;
    std::ostream& output;
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    Log::Listener listener;
    std::optional<Application> game;
};
