// Saved data that is damaged or missing in part, met by the whole game: nothing of a player's
// progress may be replaced unless the player chooses it.
#include "SoakGame.h"
#include "core/ui/UIAlertPopup.h"
#include "core/ui/UIManager.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetPath.h"
#include "services/local/BackendSchema.h"
#include "services/local/Secrets.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// Whole pages are zeroed or cut by this size, so it has to match the page size of the game's
// database.
constexpr std::size_t Page = 4096;
// The start of the game's alert, matched word for word, so a change to that text has to be made
// here too.
constexpr const char* NothingToRebuildFrom =
    "The saved data is damaged, and none of its progress can be read. A new account";

// Gives an empty string for a file that is not there, as with a write-ahead log that may be
// missing. Binary, because the tests compare byte for byte.
std::string Contents(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before a game opens it.
void Write(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// A folder with one guest who has played and saved, and a game that starts on it.
class Damage : public testing::Test {
protected:
    // The records are read after the game has quit, so nothing is written after them; the tests
    // compare against them.
    Damage()
    {
        Start();
        game->Run({"enter", R"(set PlayerWalletInformation/gold "4242")",
            "set PlayerInformation/playable_stage 7"});
        Quit();
        saved = StoredRecords(folder.Path());
    }

    void Start()
    {
        game.emplace(folder.Path(), 1, UsualStart());
        // Each of these damages is logged as an error; what the player is shown is the test.
        game->session.errorExcuses.push_back([](std::string_view) { return true; });
    }
    // Ends the game before its object goes. The tests exchange files between this and the next
    // Start, while no game holds them open.
    void Quit()
    {
        game->session.Game().Quit();
        game.reset();
    }
    fs::path File(const char* name = "backend.db") const { return folder.Path() / name; }

    /// The text of the alert on the screen, after the game has run a moment; empty without one.
    std::string Alert()
    {
        game->session.Run(1);
        game->session.TakeErrors();
        if (!UIManager::Instance().FindOpenPopup<UIAlertPopup>())
            return "";
        // The cast to a reference throws if the widget is no label, so a changed layout fails
        // loudly instead of reading as no alert.
        return dynamic_cast<ui::Label&>(*ui::FindWidget("UIAlertPopup/mainText")).GetText();
    }
    static bool IsShown(std::string_view path)
    {
        const ui::Widget* widget = ui::FindWidget(path);
        return widget && ui::IsVisible(*widget);
    }
    /// The progress is back, as it was saved.
    void ExpectPlayable()
    {
        game->Run({"enter", R"(expect PlayerWalletInformation/gold "4242")",
            "expect PlayerInformation/playable_stage 7"});
    }

    // Outlives the game, being declared before it. The game is optional, so that one test can end
    // and start several on the same folder.
    TemporaryFolder folder;
    std::optional<SoakGame> game;
    Records saved;
};

TEST_F(Damage, AZeroedPageIsRebuiltFromTheRecordsThatStillReadAndTheDamagedFileIsKept)
{
    const std::string sound = Contents(File());
    const std::size_t pages = sound.size() / Page;
    // In CI a spread of pages; tools/soak tries them all.
    const int rounds = Rounds(6);
    int rebuilt = 0;
    int unused = 0;
    int notOffered = 0;
    for (int round = 0; round < rounds; ++round) {
        // Leaves out page 0, which holds the file's header, and spreads the rest evenly: 61 pages
        // in 6 rounds give 1, 11, 21, 31, 41 and 51.
        const std::size_t page = 1 + round * (pages - 1) / rounds;
        SCOPED_TRACE(fmt::format("page {} of {} zeroed", page, pages));
        const std::string damaged = std::string(sound).replace(page * Page, Page, Page, '\0');
        Write(File(), damaged);
        // A copy kept in an earlier round would otherwise be taken for this one's.
        fs::remove(File("backend-damaged.db"));
        Start();
        const std::string asked = Alert();
        // Which way a round goes depends on what the zeroed page held: nothing used, records that
        // can be saved in whole or in part, or too much to rebuild.
        if (asked.empty()) {
            ExpectPlayable(); // no page that anything used
            ++unused;
        } else if (IsShown("UIAlertPopup/cancelButton")) {
            EXPECT_TRUE(asked.starts_with("The saved data is damaged. A new file")) << asked;
            EXPECT_FALSE(IsShown("TitleManager/loginStartButton"));
            game->Run({"audit", "tap UIAlertPopup/confirmButton"});
            EXPECT_NE(Alert().find("backend-damaged.db"), std::string::npos);
            // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both whole files on a
            // failure.
            EXPECT_TRUE(Contents(File("backend-damaged.db")) == damaged);
            game->Run({"tap UIAlertPopup/confirmButton"});
            // What was lost is reported, never made anew.
            if (StoredRecords(folder.Path()) == saved) {
                ExpectPlayable();
                ++rebuilt;
            } else {
                // Taken before the sign-in, to show that signing in to an incomplete account
                // changes nothing and raises an alert instead.
                const Records kept = StoredRecords(folder.Path());
                game->Run(
                    {"tap TitleManager/loginStartButton", "tap UIConnectAccPopup/GuestLogin"});
                EXPECT_FALSE(Alert().empty());
                EXPECT_EQ(StoredRecords(folder.Path()), kept);
            }
        } else {
            EXPECT_TRUE(asked.starts_with(NothingToRebuildFrom)) << asked;
            EXPECT_TRUE(Contents(File()) == damaged);
            ++notOffered;
        }
        Quit();
    }
    fmt::print("{} zeroed pages of {}: {} unused, {} rebuilt with every record, {} rebuilt in "
               "part, {} with nothing to rebuild from\n",
        rounds, pages, unused, rebuilt, rounds - unused - rebuilt - notOffered, notOffered);
    // Keeps the test from passing on pages that were all unused or beyond a full rebuild.
    EXPECT_GT(rebuilt, 0);
}

TEST_F(Damage, ADamagedChartIsPublishedAgain)
{
    // The database is a temporary, closed again before the game starts. The chart is left with its
    // first 100 characters, and the game must still enter with all the progress.
    SQLite::Database(File().string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE charts SET contents = substr(contents, 1, 100) WHERE name = 'Stage'");
    Start();
    ExpectPlayable();
}

TEST_F(Damage, AMissingRecordIsReportedAndNotMadeAnew)
{
    const std::string sound = Contents(File());
    for (const auto& [table, text] : saved) {
        SCOPED_TRACE(table);
        // Back to the whole file, so that exactly one record is missing in each round.
        Write(File(), sound);
        SQLite::Database(File().string(), SQLite::OPEN_READWRITE)
            .exec(fmt::format("DELETE FROM cells WHERE table_name = '{}'", table));
        Start();
        game->Run({"tap TitleManager/loginStartButton", "tap UIConnectAccPopup/GuestLogin"});
        EXPECT_TRUE(Alert().starts_with("Your saved progress could not be read"));
        Quit();
        // The other records must be untouched and the lost one still absent, not filled in with a
        // fresh start.
        Records left = saved;
        left.erase(table);
        EXPECT_EQ(StoredRecords(folder.Path()), left);
    }
    Write(File(), sound);
    Start();
    ExpectPlayable();
}

TEST_F(Damage, AnEmptyOrCutFileOffersAWayOnBeforeAnySignInAndKeepsTheFile)
{
    const std::string sound = Contents(File());
    // The write-ahead log is kept apart, as it has to go with the file and come back with it.
    const std::string wal = Contents(File("backend.db-wal"));
    std::map<std::string, int> ways;
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{100}, Page,
             sound.size() / 2, sound.size() - Page}) {
        SCOPED_TRACE(fmt::format("{} of {} bytes left", length, sound.size()));
        const std::string cut = sound.substr(0, length);
        Write(File(), cut);
        // The log could hold pages that the cut has taken, and hide the damage.
        fs::remove(File("backend.db-wal"));
        fs::remove(File("backend-damaged.db"));
        Start();
        const std::string asked = Alert();
        if (asked.empty()) { // the cut took nothing that was used, or the file is sound to SQLite
            ++ways["unnoticed"];
            Quit();
            // The continue skips the restoring at the end of the loop, so it is done here.
            Write(File(), sound);
            Write(File("backend.db-wal"), wal);
            continue;
        }
        const bool canRebuild = asked.starts_with("The saved data is damaged. A new file");
        ++ways[canRebuild ? "rebuilt" : "started anew"];
        EXPECT_TRUE(canRebuild || asked.starts_with(NothingToRebuildFrom)) << asked;
        EXPECT_FALSE(IsShown("TitleManager/loginStartButton"));
        // Saying no leaves it all as it is, and the title asks again.
        game->Run({"audit", "tap UIAlertPopup/cancelButton"});
        EXPECT_TRUE(Alert().starts_with("The saved data is damaged, and has been left"));
        game->Run({"tap UIAlertPopup/confirmButton"});
        EXPECT_EQ(Alert(), asked);
        EXPECT_TRUE(Contents(File()) == cut);

        game->Run({"tap UIAlertPopup/confirmButton"});
        // A rebuild ends with a second alert to confirm; a new account does not.
        if (canRebuild)
            game->Run({"tap UIAlertPopup/confirmButton"});
        game->Run({"until TitleManager/loginStartButton", "tap TitleManager/loginStartButton",
            "tap UIConnectAccPopup/GuestLogin"});
        if (!canRebuild)
            game->Run({"until TitleManager/gameStartButton",
                R"(expect PlayerWalletInformation/gold "0")"});
        Quit();
        // Kept byte for byte, unless there was nothing in it to keep.
        EXPECT_EQ(fs::exists(File("backend-damaged.db")), length > 0);
        if (length > 0)
            EXPECT_TRUE(Contents(File("backend-damaged.db")) == cut);
        Write(File(), sound);
        Write(File("backend.db-wal"), wal);
        // SQLite's index into the log belongs to the file just used; without it SQLite builds a
        // new one for the restored log.
        fs::remove(File("backend.db-shm"));
    }
    fmt::print("cut files of {} bytes: {}\n", sound.size(), fmt::join(ways, ", "));
    // A file cut by a page still holds most of its rows; one cut to its first page holds none.
    EXPECT_GT(ways["rebuilt"], 0);
    EXPECT_GT(ways["started anew"], 0);
}

TEST_F(Damage, AFileThatCannotBeOpenedIsReportedBeforeAnySignIn)
{
    // A directory under the file's name cannot be opened as a database, whatever the user's
    // rights.
    fs::remove(File());
    fs::create_directory(File());
    Start();
    EXPECT_TRUE(Alert().starts_with("The game cannot write to its data folder"));
    EXPECT_FALSE(IsShown("TitleManager/loginStartButton"));
    game->Run({"audit"});
}

TEST_F(Damage, ALostGuestKeyAsksBeforeANewAccountIsMade)
{
    // Tried twice: declining must leave every record as saved and the old key able to open them;
    // agreeing makes an account with no gold.
    const std::string key = Contents(File("guest.key"));
    fs::remove(File("guest.key"));
    const auto askAsGuest = [&] {
        Start();
        game->Run({"tap TitleManager/loginStartButton", "tap UIConnectAccPopup/GuestLogin"});
        EXPECT_TRUE(Alert().starts_with("guest.key, the key to this device's guest account"));
        game->Run({"audit"});
    };
    askAsGuest();
    game->Run({"tap UIAlertPopup/cancelButton", "until TitleManager/loginStartButton"});
    Quit();
    EXPECT_EQ(StoredRecords(folder.Path()), saved);

    Write(File("guest.key"), key);
    Start();
    ExpectPlayable();
    Quit();

    fs::remove(File("guest.key"));
    askAsGuest();
    game->Run({"tap UIAlertPopup/confirmButton", "until TitleManager/gameStartButton",
        R"(expect PlayerWalletInformation/gold "0")"});
    Quit();
    SQLite::Database db(File().string());
    // Two accounts: the new one is added and the old one stays in the file.
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM accounts").getInt(), 2);
}

TEST_F(Damage, AGuestKeyOfAnotherCopyAsksBeforeANewAccountIsMade)
{
    const std::string key = Contents(File("guest.key"));
    // A fresh token that belongs to no account here, as if the key came from elsewhere.
    const std::string another = Secrets::NewToken();
    const auto askAsGuest = [&] {
        Write(File("guest.key"), another);
        Start();
        game->Run({"tap TitleManager/loginStartButton", "tap UIConnectAccPopup/GuestLogin"});
        EXPECT_TRUE(Alert().starts_with("guest.key in the data folder opens none of the accounts"));
        game->Run({"audit"});
    };
    askAsGuest();
    game->Run({"tap UIAlertPopup/cancelButton", "until TitleManager/loginStartButton"});
    Quit();
    EXPECT_EQ(StoredRecords(folder.Path()), saved);
    EXPECT_EQ(Contents(File("guest.key")), another);

    Write(File("guest.key"), key);
    Start();
    ExpectPlayable();
    Quit();

    askAsGuest();
    game->Run({"tap UIAlertPopup/confirmButton", "until TitleManager/gameStartButton",
        R"(expect PlayerWalletInformation/gold "0")"});
    Quit();
    SQLite::Database db(File().string());
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM accounts").getInt(), 2);
    // Agreeing sets the unmatched key aside under this name instead of overwriting it.
    EXPECT_EQ(Contents(File("guest-unmatched.key")), another);
}

TEST_F(Damage, AMissingFileAfterASignInAsksBeforeANewAccountIsMade)
{
    const std::string key = Contents(File("guest.key"));
    // The log and index go with the database, as recent writes may be in the log alone. File
    // returns a new path each time, so the suffix is added to a temporary.
    const auto takeAway = [&] {
        for (const char* companion : {"", "-wal", "-shm"})
            if (fs::exists(File("backend.db") += companion))
                fs::rename(File("backend.db") += companion, File("copy.db") += companion);
    };
    const auto asked = [&] {
        Start();
        EXPECT_TRUE(Alert().starts_with("backend.db, which holds this device's progress, is "
                                        "missing from the data folder. If you have a copy"));
        EXPECT_FALSE(IsShown("TitleManager/loginStartButton"));
        game->Run({"audit"});
    };
    takeAway();
    asked();
    game->Run({"tap UIAlertPopup/cancelButton"});
    EXPECT_TRUE(Alert().starts_with("backend.db, which holds this device's progress, is missing "
                                    "from the data folder. Put a copy"));
    game->Run({"audit", "tap UIAlertPopup/confirmButton"});
    // The title asks again, and has made nothing in the meantime.
    EXPECT_TRUE(Alert().starts_with("backend.db, which holds this device's progress"));
    Quit();
    // Declining has not made an empty database, which would hide that the real one is missing.
    EXPECT_FALSE(fs::exists(File()));

    for (const char* companion : {"", "-wal", "-shm"})
        if (fs::exists(File("copy.db") += companion))
            fs::rename(File("copy.db") += companion, File("backend.db") += companion);
    Start();
    ExpectPlayable();
    Quit();

    takeAway();
    asked();
    game->Run({"tap UIAlertPopup/confirmButton", "until TitleManager/loginStartButton",
        "tap TitleManager/loginStartButton", "tap UIConnectAccPopup/GuestLogin",
        "until TitleManager/gameStartButton", R"(expect PlayerWalletInformation/gold "0")"});
    Quit();
    // The key still opens the progress, should its file come back.
    EXPECT_EQ(Contents(File("guest.key")), key);
}

TEST_F(Damage, ADamagedStoreTellsThatUnfinishedPaymentsCannotBeRead)
{
    // One page of text that is no database. The warning must return after a restart and the file
    // stay as it is, so the unread payments are not overwritten.
    Write(File("store.db"), std::string(Page, 'x'));
    Start();
    game->Run({"enter"});
    EXPECT_TRUE(Alert().starts_with("store.db is damaged"));
    game->Run({"audit", "tap UIAlertPopup/confirmButton", "restart", "enter"});
    EXPECT_TRUE(Alert().starts_with("store.db is damaged"));
    EXPECT_EQ(Contents(File("store.db")), std::string(Page, 'x'));
}

TEST_F(Damage, AFolderForTheServiceSettingsGivesTheDefaults)
{
    // A directory in place of the file cannot be read as settings. The start must not throw, and
    // the saved progress must open as before.
    fs::create_directory(File("services.json"));
    EXPECT_NO_THROW(Start());
    ExpectPlayable();
}

} // namespace
