#include "SoakGame.h"
#include "core/ui/UIAlertPopup.h"
#include "core/ui/UIManager.h"
#include "engine/base/Random.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetPath.h"
#include "server/BackendManager.h"
#include "server/save/BackendData.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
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

constexpr std::size_t Page = 4096;
/// Rebuilds of one damaged page that are killed, and pages damaged in one account's file.
constexpr int KillsPerPage = 10;
constexpr int PagesPerAccount = 5;

std::string Contents(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Write(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool IsShown(std::string_view path)
{
    const ui::Widget* widget = ui::FindWidget(path);
    return widget && ui::IsVisible(*widget);
}

/// The alert's text, or empty without one.
std::string AlertText()
{
    if (!UIManager::Instance().FindOpenPopup<UIAlertPopup>())
        return "";
    return dynamic_cast<ui::Label&>(*ui::FindWidget("UIAlertPopup/mainText")).GetText();
}

/// Whether the title offers to rebuild the damaged file.
bool RebuildOffered()
{
    return IsShown("UIAlertPopup/cancelButton") &&
        AlertText().starts_with("The saved data is damaged. A new file");
}

/// A game that meets a damaged file. Each damage is logged as an error; what it shows is the test.
struct DamagedGame : SoakGame {
    DamagedGame(const fs::path& folder, int seed) : SoakGame(folder, seed, std::nullopt)
    {
        session.errorExcuses.push_back([](std::string_view) { return true; });
        session.Run(1);
    }
};

enum class Step : int { NotOffered, Offered, Rebuilt };

/// Answers the title's offer to rebuild; with `wait`, stays until it is killed.
void AnswerTheOffer(const fs::path& folder, int seed, int pipe, bool wait)
{
    const auto tell = [&](Step step) {
        if (write(pipe, &step, sizeof step) != sizeof step)
            _exit(1);
    };
    DamagedGame game(folder, seed);
    if (!RebuildOffered())
        return tell(Step::NotOffered);
    tell(Step::Offered);
    game.Run({"tap UIAlertPopup/confirmButton"});
    tell(Step::Rebuilt);
    if (!wait)
        return;
    for (;;)
        pause(); // until the kill
}

/// What one answer to the offer told before it ended or was killed, and when.
struct Answer {
    std::vector<std::pair<Step, std::chrono::steady_clock::time_point>> steps;
    bool Told(Step step) const
    {
        return std::ranges::count(steps, step, &decltype(steps)::value_type::first) > 0;
    }
};

/// Answers the offer in a process of its own, killed `delay` after the answer when there is one.
Answer AnswerInAProcess(
    const fs::path& folder, int seed, std::optional<std::chrono::microseconds> delay)
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe");
    const pid_t game = Fork([&] { AnswerTheOffer(folder, seed, ends[1], delay.has_value()); });
    close(ends[1]);
    Answer answer;
    const auto hear = [&] {
        Step step{};
        const bool heard = read(ends[0], &step, sizeof step) == sizeof step;
        if (heard)
            answer.steps.emplace_back(step, std::chrono::steady_clock::now());
        return heard;
    };
    if (hear() && answer.steps[0].first == Step::Offered && delay) {
        std::this_thread::sleep_for(*delay);
        kill(game, SIGKILL);
    }
    while (hear()) {
    }
    close(ends[0]);
    const int status = StatusOf(game);
    if (delay && answer.Told(Step::Offered))
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game ended by itself";
    else
        EXPECT_EQ(status, 0) << "the game failed before it was killed";
    return answer;
}

/// One damaged page of a played file, and what a rebuild that is let finish makes of it.
struct DamagedPage {
    std::string damaged;
    std::size_t records = 0; ///< The digest of the records that the rebuild kept.
    bool whole = false;      ///< It kept every record.
    std::chrono::microseconds rebuild{};
};

TEST(Kill, DuringARebuildLeavesTheDamagedFileToBeOfferedAgainOrTheWholeRebuild)
{
    const int kills = Rounds(8);
    const int first = FirstRound();
    std::optional<TemporaryFolder> played;
    std::size_t saved = 0;
    std::string sound;
    std::optional<DamagedPage> page;
    int during = 0;
    int offeredAgain = 0;
    int finished = 0;
    int pagesTried = 0;
    for (int round = first; round < first + kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        Random random(round);
        if (round % (KillsPerPage * PagesPerAccount) == 0 || !played) {
            played.emplace();
            ASSERT_EQ(StatusOf(Fork([&] {
                SoakGame game(played->Path(), round, UsualStart());
                game.Run({"enter", "play 3"});
                BackendManager::Instance().CoSync();
                game.session.Game().Quit();
            })),
                0)
                << "the game does not play";
            saved = Digest(StoredRecords(played->Path()));
            sound = Contents(played->Path() / "backend.db");
            page.reset();
        }
        // A page whose damage is offered a rebuild, and a rebuild of it that is let finish.
        while (round % KillsPerPage == 0 || !page) {
            ++pagesTried;
            const std::size_t zeroed = random.Range(1, static_cast<int>(sound.size() / Page));
            page.emplace(DamagedPage{std::string(sound).replace(zeroed * Page, Page, Page, '\0')});
            const TemporaryFolder whole;
            fs::copy(played->Path(), whole.Path());
            Write(whole.Path() / "backend.db", page->damaged);
            const Answer answer = AnswerInAProcess(whole.Path(), round, std::nullopt);
            ASSERT_FALSE(answer.steps.empty());
            if (!answer.Told(Step::Offered)) {
                page.reset();
                continue;
            }
            ASSERT_TRUE(answer.Told(Step::Rebuilt));
            page->rebuild = std::chrono::duration_cast<std::chrono::microseconds>(
                answer.steps[1].second - answer.steps[0].second);
            page->records = Digest(StoredRecords(whole.Path()));
            page->whole = page->records == saved;
            break;
        }

        const TemporaryFolder folder;
        fs::copy(played->Path(), folder.Path());
        Write(folder.Path() / "backend.db", page->damaged);
        // Mostly within the rebuild, some just after it.
        const auto delay = std::chrono::microseconds(
            random.Range(0, static_cast<int>(page->rebuild.count() * 5 / 4) + 1));
        const Answer answer = AnswerInAProcess(folder.Path(), round, delay);
        ASSERT_TRUE(answer.Told(Step::Offered));
        during += !answer.Told(Step::Rebuilt);

        // The next start, on a copy, so that each check finds the files just as the kill left them.
        const TemporaryFolder started;
        fs::copy(folder.Path(), started.Path());
        const pid_t checking = Fork([&] {
            DamagedGame game(started.Path(), round);
            if (RebuildOffered())
                _exit(10);
            if (const std::string alert = AlertText(); !alert.empty())
                throw std::runtime_error("the title shows \"" + alert + '"');
            if (Digest(StoredRecords(started.Path())) != page->records)
                throw std::runtime_error("the records are not those that the rebuild kept");
            if (page->whole)
                game.Run({"enter"});
            _exit(11);
        });
        const int status = StatusOf(checking);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) >= 10) << "the next start failed";
        if (WEXITSTATUS(status) == 10) {
            ++offeredAgain;
            EXPECT_TRUE(Contents(started.Path() / "backend.db") == page->damaged)
                << "the damaged file is not kept byte for byte";
        } else {
            ++finished;
            EXPECT_TRUE(Contents(started.Path() / "backend-damaged.db") == page->damaged)
                << "the rebuild does not keep the damaged file byte for byte";
        }
        for (const char* left : {"backend.db.rebuilding", "backend.db.rebuilt"})
            EXPECT_FALSE(fs::exists(started.Path() / left)) << left;
    }
    fmt::print("{} kills of a rebuild, {} during it, over {} damaged pages: {} left the damaged "
               "file to be offered again, {} the finished rebuild\n",
        kills, during, pagesTried, offeredAgain, finished);
}

} // namespace
