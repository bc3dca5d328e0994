#include "SoakGame.h"
#include "engine/base/Random.h"
#include "engine/base/TemporaryFolder.h"
#include "server/BackendManager.h"
#include "server/save/BackendData.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int KillsPerAccount = 25;

std::size_t Digest(const Records& records)
{
    std::string all;
    for (const auto& [name, text] : records)
        all += text;
    return std::hash<std::string>()(all);
}

std::size_t Digest(const SaveTransaction& save)
{
    Records written;
    for (const RowUpdate& update : save.updates)
        written[update.table] = update.columns.begin()->second;
    return Digest(written);
}

/// What the game tells the test about each save, in one write that a kill cannot split.
struct Report {
    bool isStored = false;   ///< Otherwise it has just begun.
    std::size_t save = 0;    ///< The digest of what it writes.
    std::size_t records = 0; ///< At its beginning, the digest of all eight records in memory.
};

/// The simulated player plays, with a few extra saves a second, until the process is killed.
void PlayAndSave(const fs::path& folder, int seed, int pipe)
{
    SoakGame game(folder, seed, std::nullopt);
    BackendManager& backend = BackendManager::Instance();
    int underWay = 0;
    const auto tell = [&](const Report& report) {
        underWay += report.isStored ? -1 : 1;
        if (write(pipe, &report, sizeof report) != sizeof report)
            _exit(1);
    };
    backend.Data().onSaveBegun.Subscribe(
        [&](const SaveTransaction& save) { tell({false, Digest(save), Digest(LiveRecords())}); });
    backend.Data().onSaveStored.Subscribe(
        [&](const SaveTransaction& save) { tell({true, Digest(save)}); });

    Random random(seed);
    game.session.afterFrame.Subscribe([&] {
        // Frames run far faster than a player's, so a slow disk must be given its time.
        if (underWay > 2)
            std::this_thread::sleep_for(5ms);
        else if (random.Value() < 0.05f)
            backend.Sync();
    });
    game.Run({"enter", "play 100000"});
}

/// Runs `work` in a process of its own, which exits 0 if that returns.
pid_t Fork(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    try {
        work();
        _exit(0);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        _exit(1);
    }
}

int StatusOf(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

/// Kills a game some way into its start, or some way past one of its saves; returns its reports.
std::vector<Report> PlayUntilKilled(const fs::path& folder, int round, bool whileStarting)
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe");
    const pid_t game = Fork([&] { PlayAndSave(folder, round, ends[1]); });
    close(ends[1]);

    std::vector<Report> reports;
    const auto hear = [&] {
        Report report;
        const bool heard = read(ends[0], &report, sizeof report) == sizeof report;
        if (heard)
            reports.push_back(report);
        return heard;
    };
    Random random(~round);
    for (int left = whileStarting ? 0 : random.Range(1, 300); left > 0 && hear();)
        --left;
    // Mostly within the time that a save takes, but also well into the play that follows.
    const int longest = whileStarting ? 400'000 : random.Value() < 0.5f ? 1'000 : 30'000;
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, longest)));
    kill(game, SIGKILL);
    const int status = StatusOf(game);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    while (hear()) {
    }
    close(ends[0]);
    return reports;
}

/// The states that the disk may hold: that of the last save reported done, and those begun since.
std::vector<std::size_t> AllowedStates(std::size_t before, const std::vector<Report>& reports)
{
    std::vector<Report> saves{{.records = before}};
    for (const Report& report : reports) {
        if (!report.isStored)
            saves.push_back(report);
        else if (const auto done = std::ranges::find(saves, report.save, &Report::save);
            done != saves.end())
            saves.erase(saves.begin(), done);
    }
    std::vector<std::size_t> states;
    std::ranges::transform(saves, std::back_inserter(states), &Report::records);
    return states;
}

TEST(Kill, LeavesOneWholeSaveNoOlderThanTheLastReportedDone)
{
    const int kills = Rounds(6);
    const int first = FirstRound();
    std::optional<TemporaryFolder> folder;
    std::optional<std::size_t> before; // None until the account's first save.
    int whileSaving = 0;
    int whileStarting = 0;
    std::ptrdiff_t saves = 0;
    for (int round = first; round < first + kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        if (round % KillsPerAccount == 0 || !folder) {
            folder.emplace();
            before.reset();
        }
        const std::vector<Report> reports = PlayUntilKilled(folder->Path(), round, round % 5 == 0);
        const auto stored = std::ranges::count(reports, true, &Report::isStored);
        saves += stored;
        whileSaving += 2 * stored < std::ssize(reports);
        whileStarting += reports.empty();

        // On copies, so that each game finds the files just as the kill left them.
        const TemporaryFolder checked;
        fs::copy(folder->Path(), checked.Path());
        const std::size_t found = Digest(StoredRecords(checked.Path()));
        if (before || stored > 0) {
            ASSERT_GT(std::ranges::count(AllowedStates(before.value_or(0), reports), found), 0);
            before = found;
        }
        const TemporaryFolder started;
        fs::copy(folder->Path(), started.Path());
        ASSERT_EQ(StatusOf(Fork([&] {
            SoakGame(started.Path(), round, std::nullopt).Run({"enter"});
            StoredRecords(started.Path());
        })),
            0)
            << "the game does not start";
    }
    EXPECT_GT(saves, 0);
    fmt::print(
        "{} kills: {} with a save under way, {} before the run's first save; {} saves done\n",
        kills, whileSaving, whileStarting, saves);
}

} // namespace
