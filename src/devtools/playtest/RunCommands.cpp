/*
 * Lets a script pass time, restart the game, and read or check its state. `get` and `expect` both
 * read through the session's value sources, to which `scene` is added here, and `expect` compares
 * as JSON and not as text. `stats` reports the counts that the session gathers frame by frame and
 * begins new ones, so each report covers the time since the one before it.
 */
#include "core/scene/SceneManager.h"
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "devtools/playtest/Usage.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

#include <bit>

namespace {

/// Equal as parsed JSON: the order of an object's members does not count, and 1 is 1.0.
bool Matches(const Json& a, const Json& b)
{
    if (a.IsObject() && b.IsObject()) {
        // Equal sizes rule out a member that only `b` has, so it is enough to look up those of
        // `a`.
        return a.AsObject().size() == b.AsObject().size() &&
            std::ranges::all_of(a.AsObject(), [&](const auto& member) {
                const Json* other = b.Find(member.first);
                return other && Matches(member.second, *other);
            });
    }
    if (a.IsArray() && b.IsArray())
        return std::ranges::equal(a.AsArray(), b.AsArray(), Matches);
    // Two integers are left to the exact comparison below: as doubles, 9007199254740993 and
    // 9007199254740992 would be equal.
    if (a.IsNumber() && b.IsNumber() && !(a.IsInteger() && b.IsInteger()))
        return a.AsDouble() == b.AsDouble();
    return a == b;
}

/// On the field of a running stage, to a tenth.
double AverageEnemies(const PlayStats& stats)
{
    if (stats.playFrames == 0)
        return 0;
    const double average =
        static_cast<double>(stats.enemyFrames) / static_cast<double>(stats.playFrames);
    // For example, 37 enemies summed over 12 frames give 3.083, then 30.83, 31 and at last 3.1.
    return std::round(average * 10) / 10;
}

/// Folds the place of every enabled collider into one number at each physics step, so that two
/// builds can be shown to move the battle's bodies alike, bit for bit.
struct SolidsFingerprint final : Component {
    void FixedUpdate() override
    {
        ++steps;
        // The fold depends on order, so equal fingerprints call for the same order of colliders as
        // well as the same places.
        for (const Collider* collider : World::SceneRoot().GetComponentsInChildren<Collider>()) {
            if (!collider->IsActiveAndEnabled())
                continue;
            const Vec2 center = collider->WorldShape().center;
            // Taken as raw bits, so a difference in the last bit counts, and so does 0 against -0.
            for (const float coordinate : {center.x, center.y})
                Fold(std::bit_cast<std::uint32_t>(coordinate));
            ++places;
        }
    }

    void Fold(std::uint32_t word)
    {
        constexpr std::uint64_t Prime = 1099511628211ULL;
        // Xor comes before the multiplication, as in FNV-1a, but takes a whole 32-bit word at a
        // time. The product wraps around at 64 bits, which is well defined for unsigned numbers.
        hash = (hash ^ word) * Prime;
    }

    std::uint64_t hash = 14695981039346656037ULL;
    std::int64_t steps = 0;
    std::int64_t places = 0;
};

void PrintSolidsFingerprint(Session& session, double seconds)
{
    Object& watcher = World::SceneRoot().CreateChild("solids fingerprint");
    const auto& fingerprint = watcher.AddComponent<SolidsFingerprint>();
    session.Run(seconds);
    const Json report = Json::Object{
        {"steps", fingerprint.steps},
        {"places", fingerprint.places},
        {"fingerprint", fmt::format("{:016x}", fingerprint.hash)},
    };
    // `fingerprint` refers to a component of the watcher, so the report has to be complete before
    // this.
    watcher.Destroy();
    session.Print(report.Dump());
}

void PrintStats(Session& session)
{
    const double cpuSeconds = Usage::ProcessSeconds();
    // One CPU reading closes the old count and opens the new one, so no time is lost between
    // reports. The new counts are assigned into the same object, to which the session's event
    // subscriptions hold references.
    const PlayStats stats = std::exchange(session.stats, {.cpuSecondsAtStart = cpuSeconds});
    const Json report = Json::Object{
        {"seconds", static_cast<double>(stats.frames) / Clock::FramesPerSecond},
        {"cpu_seconds", std::round((cpuSeconds - stats.cpuSecondsAtStart) * 1e6) / 1e6},
        {"frames", stats.frames},
        {"kills", stats.kills},
        {"kills_at_wall", stats.killsAtWall},
        {"boss_fights", stats.bossFights},
        {"boss_wins", stats.bossWins},
        {"max_enemies", stats.maxEnemies},
        {"enemies", AverageEnemies(stats)},
        {"max_draw_calls", stats.maxDrawCalls},
        {"pixels_per_frame",
            stats.drawnFrames == 0
                ? 0.0
                : std::round(stats.pixelsCovered / static_cast<double>(stats.drawnFrames))},
        {"objects", session.Game().GetWorld().ObjectCount()},
        {"rss_mb", std::round(Usage::ResidentMegabytes() * 10) / 10},
    };
    session.Print(report.Dump());
}

} // namespace

void AddRunCommands(CommandTable& commands, Session& session)
{
    session.valueSources.emplace_back([](const std::string& path) -> std::optional<Json> {
        // An empty answer means that the path belongs to another source, and `ValueAt` goes on to
        // the next.
        if (path != "scene")
            return std::nullopt;
        return SceneManager::Instance().ActiveSceneName();
    });
    session.screenDescribers.emplace_back(
        [] { return fmt::format("scene {}", SceneManager::Instance().ActiveSceneName()); });

    commands.Add("wait", [&](Arguments& arguments) { session.Run(arguments.Number()); });
    // `restart` and `crash` differ only in whether the game is told to quit first. The optional
    // number is how many seconds later the new clock starts.
    commands.Add(
        "restart", [&](Arguments& arguments) { session.Restart(true, arguments.Number(0)); });
    commands.Add(
        "crash", [&](Arguments& arguments) { session.Restart(false, arguments.Number(0)); });
    commands.Add("stats", [&](Arguments&) { PrintStats(session); });
    commands.Add("solids",
        [&](Arguments& arguments) { PrintSolidsFingerprint(session, arguments.Number()); });
    commands.Add("get",
        [&](Arguments& arguments) { session.Print(session.ValueAt(arguments.Word()).Dump()); });
    commands.Add("expect", [&](Arguments& arguments) {
        // The path must be read first, because all that is left of the line is the expected JSON,
        // spaces included.
        const Json found = session.ValueAt(arguments.Word());
        const Json expected = arguments.RestAsJson();
        if (!Matches(found, expected))
            throw CommandError("expected " + expected.Dump() + ", found " + found.Dump());
    });
}
