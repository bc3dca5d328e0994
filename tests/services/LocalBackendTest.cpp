/*
 * Drives a LocalBackend over a real SQLite file in a temporary folder and checks what it answers,
 * what it leaves on disk, and how it comes back after restarts, damage, a failed write and killed
 * processes. The fixture holds the folder, a settable clock and one open backend, and Restart
 * closes and reopens that backend on the same files. Tests that alter the database's bytes close
 * the backend first, write, and then open again. The kill tests fork a child that works in the
 * same folder, and the parent judges the files once the child is gone.
 */
#include "services/local/LocalBackend.h"
#include "engine/base/TemporaryFolder.h"
#include "services/backend/BackendClient.h"
#include "services/backend/Version.h"
#include "services/local/BackendOperator.h"
#include "services/local/BackendSchema.h"
#include "services/local/DataFolderLock.h"
#include "services/local/Secrets.h"
#include "services/signin/LocalIdentity.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The damage tests overwrite the database in steps of this size; it has to equal the file's own
// page size for one step to hit exactly one page.
constexpr std::size_t Page = 4096;

// Reads the raw bytes. A file that cannot be opened gives an empty string, so a match with a text
// that is not empty also proves that the file is there.
std::string Contents(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class LocalBackendTest : public testing::Test {
protected:
    void Restart()
    {
        // The old backend must be gone before the new one opens; a plain assignment would build
        // the new one first and have both on the folder at once.
        backend.reset();
        backend = Open();
    }
    std::unique_ptr<LocalBackend> Open()
    {
        // The callbacks read the fixture's members when they are called, so a test can move now
        // forward under a backend that is already open.
        return std::make_unique<LocalBackend>(LocalBackend::Options{.dataFolder = folder.Path(),
            .clock = [this] { return now; },
            .seed = 1,
            .version = "1.0.0",
            .shippedCharts =
                [this] {
                    // The chart's text comes from a callback of its own, so conversions counts how
                    // often the text was really asked for, not how often the chart was listed.
                    return std::vector<ShippedChart>{{"Stage", stageSource, [this] {
                                                          ++conversions;
                                                          return "chart of " + stageSource;
                                                      }}};
                }});
    }
    // The token is made from the name alone, so the same name leads back to the same account for
    // as long as that account exists. A failed sign-in is recorded but does not stop the test.
    std::string SignIn(std::string_view identity)
    {
        EXPECT_TRUE(
            backend->AuthorizeFederation(LocalIdentity::TokenOf(identity), Google).IsSuccess());
        return Me();
    }
    std::string Me() { return backend->GetUserInfo().value.gamerId; }
    std::string Stored(const std::string& table) { return backend->GetRow(table).value["v"]; }
    static RowUpdate Row(const std::string& table, const std::string& value)
    {
        return {table, {{"v", value}}};
    }

    static constexpr auto Google = FederationType::Google;
    TemporaryFolder folder;
    // 4 January 2027, 09:00 UTC. It stands still until a test moves it, so dates can be compared
    // exactly.
    ServerTime now = std::chrono::sys_days(2027y / 1 / 4) + 9h;
    std::string stageSource = "one";
    int conversions = 0;
    // Has to stay the last member: Open uses the folder and captures the members above, which must
    // exist first, and destruction in reverse order closes the database before the folder object
    // goes.
    std::unique_ptr<LocalBackend> backend = Open();
};

TEST_F(LocalBackendTest, AGuestFindsItsRowsAgainAndTheTokenResumesTheLastAccount)
{
    EXPECT_EQ(backend->GuestLogin().statusCode, Status::Created);
    const std::string guest = Me();
    // The value is SQL on purpose. It has to come back letter for letter after the restart, which
    // shows that values are stored as data and not run as part of a statement.
    backend->InsertRows({Row("Wallet", "'); DROP TABLE cells; --")});
    const std::string aster = SignIn("Aster");
    EXPECT_EQ(backend->GetRow("Wallet").statusCode, Status::NotFound);

    Restart();
    // The keys are in the folder, yet a reopened backend has no session until one of the logins is
    // called.
    EXPECT_EQ(backend->GetRow("Wallet").statusCode, Status::Unauthorized);
    ASSERT_TRUE(backend->LoginWithToken().IsSuccess());
    EXPECT_EQ(Me(), aster);
    // Ok instead of Created tells that the stored guest was found; the sign-in as Aster in between
    // did not replace it.
    EXPECT_EQ(backend->GuestLogin().statusCode, Status::Ok);
    EXPECT_EQ(Me(), guest);
    EXPECT_EQ(Stored("Wallet"), "'); DROP TABLE cells; --");
}

TEST_F(LocalBackendTest, SecretsAreHashedAndTheDevicesKeysAreOwnerOnly)
{
    backend->GuestLogin();
    EXPECT_TRUE(backend->CustomSignUp("dev", "opensesame").IsSuccess());
    EXPECT_EQ(backend->CustomSignUp("dev", "other").statusCode, Status::Conflict);
    EXPECT_EQ(backend->CustomLogin("dev", "other").statusCode, Status::Unauthorized);
    EXPECT_TRUE(backend->CustomLogin("dev", "opensesame").IsSuccess());
    EXPECT_EQ(backend->AuthorizeFederation("forged", Google).statusCode, Status::Unauthorized);
    // SQLite moves its write-ahead log into the main file when the last connection closes, so the
    // search below also covers the latest writes.
    backend.reset();

    const std::string database = Contents(BackendSchema::File(folder.Path()));
    EXPECT_EQ(database.find("opensesame"), std::string::npos);
    for (const char* name : {"guest.key", "token.key"}) {
        EXPECT_EQ(fs::status(folder.Path() / name).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
        // The key files hold the secrets as they are; the database may keep only something derived
        // from them.
        EXPECT_EQ(database.find(Contents(folder.Path() / name)), std::string::npos);
    }
}

TEST_F(LocalBackendTest, TheGamesFilesAreTheOwnersAloneAndNothingElseInTheFolderIsTouched)
{
    backend.reset();
    // With this mask a new file comes out as 0666 less 0022, that is 0644, so the owner-only
    // rights expected below cannot come from the environment the test was started in.
    const mode_t before = umask(S_IWGRP | S_IWOTH);
    // As an older version left its log, in a folder that holds the player's own things too.
    std::ofstream(folder.Path() / "lanternhold.log") << "left by an older version\n";
    std::ofstream(folder.Path() / "notes.txt") << "the player's";
    std::ofstream(folder.Path() / "backend.db.txt") << "not the game's, for all its name";
    fs::create_directory(folder.Path() / "shots");
    std::ofstream(folder.Path() / "shots" / "a.png") << "picture";
    // Sets the rights outright, so that each file starts from a known state whatever mask was in
    // force when it was made.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path()))
        fs::permissions(entry.path(), fs::perms(entry.is_directory() ? 0755 : 0644));
    fs::permissions(folder.Path(), fs::perms(0755));

    Restart();
    backend->GuestLogin();
    backend->InsertRows({Row("Wallet", "mine")});
    // Written by the test itself once the backend is open, and still expected to be owner-only:
    // the narrowing has to reach files that other code creates later.
    std::ofstream(folder.Path() / "settings.json") << "{}";
    const auto rightsOf = [&](const char* name) {
        return fs::status(folder.Path() / name).permissions();
    };
    constexpr auto OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    for (const char* file : {"backend.db", "backend.db-shm", "backend.db-wal", "guest.key",
             "lanternhold.log", "settings.json"})
        EXPECT_EQ(rightsOf(file), OwnerOnly) << file;
    // The foreign files keep their rights, and so does the folder while it holds them. The name
    // backend.db.txt begins like the database's, so picking files by prefix would fail here.
    for (const auto& [name, rights] : {std::pair{".", 0755}, {"shots", 0755}, {"shots/a.png", 0644},
             {"notes.txt", 0644}, {"backend.db.txt", 0644}})
        EXPECT_EQ(rightsOf(name), fs::perms(rights)) << name;

    // Once nothing but the game's files is left, the folder is the game's too.
    for (const char* foreign : {"shots", "notes.txt", "backend.db.txt"})
        fs::remove_all(folder.Path() / foreign);
    Restart();
    ASSERT_TRUE(backend->Initialize().IsSuccess());
    EXPECT_EQ(rightsOf("."), fs::perms::owner_all);
    // The mask belongs to the whole process, so later tests would inherit it.
    umask(before);
}

TEST_F(LocalBackendTest, LinkingKeepsTheRowsLogoutKeepsThemAndWithdrawalDeletesThem)
{
    SignIn("Aster");
    backend->GuestLogin();
    const std::string guest = Me();
    backend->InsertRows({Row("Wallet", "mine")});
    // 200 says that the identity already has an account and 204 that it is free. Linking follows
    // the same split: Aster is refused with 409, while Dusk is joined to the guest.
    EXPECT_EQ(backend->CheckFederation(LocalIdentity::TokenOf("Aster"), Google).statusCode, 200);
    EXPECT_EQ(backend->LinkFederation(LocalIdentity::TokenOf("Aster"), Google).statusCode, 409);
    EXPECT_EQ(backend->CheckFederation(LocalIdentity::TokenOf("Dusk"), Google).statusCode, 204);
    EXPECT_TRUE(backend->LinkFederation(LocalIdentity::TokenOf("Dusk"), Google).IsSuccess());

    EXPECT_TRUE(backend->Logout().IsSuccess());
    EXPECT_FALSE(backend->LoginWithToken().IsSuccess());
    backend->GuestLogin();
    // Once linked and logged out, the old account is reached through Dusk, and the device's next
    // guest login makes a different one.
    EXPECT_NE(Me(), guest);
    EXPECT_EQ(SignIn("Dusk"), guest);
    EXPECT_EQ(Stored("Wallet"), "mine");

    EXPECT_TRUE(backend->Withdraw().IsSuccess());
    // The identity itself may be used again after the withdrawal, but it gets a new account
    // without the old rows.
    EXPECT_NE(SignIn("Dusk"), guest);
    EXPECT_EQ(backend->GetRow("Wallet").statusCode, Status::NotFound);
}

TEST_F(LocalBackendTest, ASecondSignInEndsTheFirstSession)
{
    SignIn("Aster");
    // The second backend lives only for this statement. Its sign-in still ends the first session,
    // which learns of it at its next call.
    Open()->AuthorizeFederation(LocalIdentity::TokenOf("Aster"), Google);
    EXPECT_EQ(backend->GetRow("Wallet").failure, BackendFailure::OtherDevice);
}

TEST_F(LocalBackendTest, NicknamesAreUniqueAndFitARankingRow)
{
    SignIn("Aster");
    EXPECT_TRUE(backend->UpdateNickname("Wren").IsSuccess());
    // A player's own name does not count as taken, so setting it again succeeds.
    EXPECT_TRUE(backend->UpdateNickname("Wren").IsSuccess());
    SignIn("Bramble");
    // A clash ignores case, so "wren" meets Aster's "Wren", while an accent makes another name, so
    // "Wrén" is free. The byte cases are not valid UTF-8; in "W\xc3ren", for example, a plain
    // letter stands where the second byte of a character is due. The map is walked in byte order,
    // not in the order written here.
    for (const auto& [name, status] : std::map<std::string, int>{{"wren", 409}, {"a|b", 400},
             {"a,b", 400}, {"a\nb", 400}, {"", 400}, {"등불", 200},
             // Names that would pass for another's: letters that do not show, turns of
             // direction, and bytes that are no text.
             {"Wren\u200b", 400}, {"\ufeffWren", 400}, {"W\u00adren", 400}, {"\u202enerW", 400},
             {"Wren\u2067", 400}, {"Wren\u200e", 400}, {"W\xc3ren", 400}, {"W\xc0\xa5n", 400},
             {"W\xed\xa0\x80n", 400}, {"Wren\xf4\x90\x80\x80", 400}, {"Wrén", 200}}) {
        // Asked before the update, so that the check and the change have to agree on each name,
        // both when it is refused and when it is accepted.
        EXPECT_EQ(backend->CheckNickname(name).statusCode, status) << name;
        EXPECT_EQ(backend->UpdateNickname(name).statusCode, status) << name;
    }
}

TEST_F(LocalBackendTest, NamesThatReadAlikeAreOneNameAndInvisibleLettersMakeNone)
{
    SignIn("Aster");
    ASSERT_TRUE(backend->UpdateNickname("Wren").IsSuccess());
    SignIn("Bramble");
    ASSERT_TRUE(backend->UpdateNickname("Wrén").IsSuccess());
    SignIn("Cinder");
    // One letter under ten combining marks. It is refused as malformed with 400, not as a clash
    // with 409, so there is a bound on how many marks may be stacked.
    const std::string tenAccents =
        "Wre\u0301\u0300\u0301\u0300\u0301\u0300\u0301\u0300\u0301\u0300n";
    for (const auto& [name, status] : std::map<std::string, int>{{"WREN", 409}, {"Wre\u0301n", 409},
             {"WRÉN", 409}, {"Wr\uFE0Fen", 400}, {"Wren\U000E0001", 400}, {"Wr\U000E0100en", 400},
             {"W\u206Aren", 400}, {"Wr\u180Ben", 400}, {"Wre\u17B4n", 400}, {"Wren\U0001D173", 400},
             {"Wr\U000FFF10en", 400}, {"\u2800Wren", 400}, {tenAccents, 400}, {"Wern", 200}}) {
        EXPECT_EQ(backend->CheckNickname(name).statusCode, status) << name;
        EXPECT_EQ(backend->UpdateNickname(name).statusCode, status) << name;
    }
}

TEST_F(LocalBackendTest, ATransactionIsAllOrNothing)
{
    backend->GuestLogin();
    backend->InsertRows({Row("A", "old")});
    // Inserting does not overwrite: defaults sent for a table that already has a row are refused,
    // and the saved value stays, as the check of A below confirms.
    EXPECT_EQ(backend->InsertRows({Row("A", "defaults")}).statusCode, Status::Conflict);
    // Table B has no row to update, so the whole transaction fails. The update of A comes first in
    // the list and must be undone, and purchase "p" must not be marked as redeemed.
    EXPECT_EQ(backend->WriteTransaction({{Row("A", "new"), Row("B", "new")}, {}, {"p"}}).statusCode,
        Status::NotFound);
    EXPECT_EQ(Stored("A"), "old");
    EXPECT_FALSE(backend->IsPurchaseRedeemed("p").value);
    // The failed attempt has not used up the purchase, so the same id can be redeemed now.
    EXPECT_TRUE(backend->WriteTransaction({{Row("A", "new")}, {}, {"p"}}).IsSuccess());
    EXPECT_EQ(Stored("A"), "new");
    EXPECT_TRUE(backend->IsPurchaseRedeemed("p").value);
}

TEST_F(LocalBackendTest, MailIsPrivateExpiresAndLeavesOnlyWithASave)
{
    const std::string aster = SignIn("Aster");
    BackendOperator console(folder.Path());
    console.SendMail(
        aster, MailDraft::FromJson(R"({"title":"A","items":{"dia":5},"days":1})"), now);
    console.SendMail(aster, {.title = "B"}, now);
    // The mail sent last comes first: list[0] is "B" and list[1] is "A", the one with the item and
    // the limit of one day.
    const auto list = backend->GetPostList(PostType::Admin).value;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].expirationDate, "2027-01-05T09:00:00.000Z");

    SignIn("Bramble");
    EXPECT_TRUE(backend->GetPostList(PostType::Admin).value.empty());
    EXPECT_FALSE(backend->ReceivePost(PostType::Admin, list[1].inDate).IsSuccess());
    // Bramble names a mail that belongs to Aster. The result is not looked at; what counts is that
    // Aster can still receive the mail below.
    backend->WriteTransaction({.receivedPosts = {list[1].inDate}});

    SignIn("Aster");
    // Receiving tells what the mail holds but does not remove it. Only a transaction that names it
    // does, which is why one of the two mails is left after "B" is saved as received.
    EXPECT_EQ(backend->ReceivePost(PostType::Admin, list[1].inDate).value.at(0).itemCount, 5);
    backend->WriteTransaction({.receivedPosts = {list[0].inDate}});
    EXPECT_EQ(backend->GetPostList(PostType::Admin).value.size(), 1u);
    // Brings the clock exactly to the expiration, 5 January at 09:00, so a mail is already gone at
    // that instant and not only after it.
    now += 24h;
    EXPECT_TRUE(backend->GetPostList(PostType::Admin).value.empty());
    EXPECT_FALSE(backend->ReceivePost(PostType::Admin, list[1].inDate).IsSuccess());
}

TEST_F(LocalBackendTest, OfEqualScoresTheEarlierRanksHigher)
{
    const Leaderboard board{"board", "Ranks", "score"};
    // "10" must beat "9", which comparing them as text would get wrong. Aster sends the same 9
    // again after Bramble; if that renewed the time of the score, Bramble would move up to second
    // place.
    for (const auto& [name, score] : std::vector<std::pair<std::string, std::string>>{
             {"Aster", "9"}, {"Bramble", "9"}, {"Cinder", "10"}, {"Aster", "9"}}) {
        SignIn(name);
        backend->UpdateScore(board, {{"score", score}, {"name", name}});
    }
    auto top = backend->GetRankList(board, 2).value;
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].columns["name"] + top[1].columns["name"], "CinderAster");
    SignIn("Bramble");
    EXPECT_EQ(backend->GetMyRank(board).value.rank, 3);
    SignIn("Dusk");
    EXPECT_EQ(backend->GetMyRank(board).statusCode, Status::NotFound);
    EXPECT_TRUE(backend->GetRankList({board.id, "Wallet", "score"}, 9).value.empty())
        << "a board opened other players' private tables";
}

TEST_F(LocalBackendTest, AMangledGuestKeyIsReportedInsteadOfStartingOver)
{
    ASSERT_TRUE(backend->GuestLogin().IsSuccess());
    // The backend stays open, so the login has to read the key from disk again to notice the
    // change.
    fs::resize_file(folder.Path() / "guest.key", 20);
    EXPECT_EQ(backend->GuestLogin().storageFault, StorageFault::Damaged);
}

TEST_F(LocalBackendTest, AGuestWhoseKeyIsLostIsLeftForThePlayerToChoose)
{
    const fs::path key = folder.Path() / "guest.key";
    ASSERT_TRUE(backend->GuestLogin().IsSuccess());
    const std::string guest = Me();
    const std::string secret = Contents(key);
    fs::remove(key);
    Restart();
    // The database still holds a guest that no key opens. The login reports this and writes no new
    // key, so that the old one can still be put back in its place.
    EXPECT_EQ(backend->GuestLogin().storageFault, StorageFault::LostKey);
    EXPECT_FALSE(fs::exists(key));

    // Putting the same bytes back is enough; the open backend finds the guest without a restart.
    std::ofstream(key) << secret;
    ASSERT_TRUE(backend->GuestLogin().IsSuccess());
    EXPECT_EQ(Me(), guest);
    // While the stored guest can be opened, a request for a new one is refused and the session
    // stays where it was.
    EXPECT_EQ(backend->StartNewGuest().statusCode, Status::Conflict);
    EXPECT_EQ(Me(), guest);

    fs::remove(key);
    ASSERT_TRUE(backend->StartNewGuest().IsSuccess());
    const std::string second = Me();
    EXPECT_NE(second, guest);
    // Letting go of a guest on purpose leaves nothing to ask about.
    ASSERT_TRUE(backend->Logout().IsSuccess());
    ASSERT_TRUE(backend->ForgetGuest().IsSuccess());
    EXPECT_EQ(backend->GuestLogin().statusCode, Status::Created);
    EXPECT_NE(Me(), second);
}

TEST_F(LocalBackendTest, AGuestKeyThatOpensNoStoredGuestIsLeftForThePlayerToChoose)
{
    const fs::path key = folder.Path() / "guest.key";
    // Counts through a connection of its own, which shows whether a refused login left an account
    // behind.
    const auto accounts = [&] {
        return SQLite::Database(BackendSchema::File(folder.Path()).string())
            .execAndGet("SELECT count(*) FROM accounts")
            .getInt();
    };
    // A first sign-in cut short after the key was kept: the key's guest is made.
    ASSERT_TRUE(backend->Initialize().IsSuccess());
    std::ofstream(key) << Secrets::NewToken();
    ASSERT_EQ(backend->GuestLogin().statusCode, Status::Created);
    const std::string guest = Me();
    const std::string secret = Contents(key);

    // The key of another copy, while this copy's guest is still held.
    const std::string other = Secrets::NewToken();
    std::ofstream(key) << other;
    Restart();
    // Above, an unknown key made a guest because the database had none. Now one is stored, so the
    // same situation is reported, with no account added and the key file left alone.
    EXPECT_EQ(backend->GuestLogin().storageFault, StorageFault::UnmatchedKey);
    EXPECT_EQ(accounts(), 1);
    EXPECT_EQ(Contents(key), other);

    std::ofstream(key) << secret;
    ASSERT_TRUE(backend->GuestLogin().IsSuccess());
    EXPECT_EQ(Me(), guest);

    std::ofstream(key) << other;
    Restart();
    ASSERT_TRUE(backend->StartNewGuest().IsSuccess());
    EXPECT_NE(Me(), guest);
    // The first guest stays stored beside the new one, although its key is no longer in the
    // folder.
    EXPECT_EQ(accounts(), 2);
    // The other copy's key is kept, should that copy come back.
    EXPECT_EQ(Contents(folder.Path() / "guest-unmatched.key"), other);
    EXPECT_NE(Contents(key), other);
}

TEST_F(LocalBackendTest, ChartsArePublishedAgainWhenTheyChangeOrTheStoredCopyIsDamaged)
{
    // Closes the backend and then edits the chart table directly, so the next Restart meets the
    // change as something already on disk.
    const auto damage = [this](const char* sql) {
        backend.reset();
        SQLite::Database(BackendSchema::File(folder.Path()).string(), SQLite::OPEN_READWRITE)
            .exec(sql);
    };
    // After the five rounds the count stands at 1, 1, 2, 3 and 4. The second round changes nothing
    // and converts nothing, the third has a new source, the fourth finds broken contents, and the
    // fifth finds a wrong file id.
    for (const char* source : {"one", "one", "two", "two", "two"}) {
        if (conversions == 2)
            damage("UPDATE charts SET contents = '[{\"stage\": 1'");
        if (conversions == 3)
            damage("UPDATE charts SET file_id = 'Stage-0'");
        stageSource = source;
        Restart();
        backend->GuestLogin();
        const auto charts = backend->GetChartList().value;
        ASSERT_EQ(charts.size(), 1u);
        EXPECT_EQ(backend->GetChartContents(charts[0].selectedChartFileId).value,
            "chart of " + stageSource);
    }
    EXPECT_EQ(conversions, 4);
}

TEST_F(LocalBackendTest, TheOperatorsSettingsReachARunningGame)
{
    backend->GuestLogin();
    // The operator works on the same folder while the backend is open, and each setting must show
    // at the backend's next call, without a restart.
    BackendOperator console(folder.Path());
    // Until the operator sets one, the latest version is the one given in the options.
    EXPECT_EQ(backend->GetLatestVersion().value, "1.0.0");
    console.SetLatestVersion("1.2");
    EXPECT_EQ(backend->GetLatestVersion().value, "1.2");
    console.SetMaintenance(true);
    // An empty transaction changes nothing, so its failure can only come from the maintenance
    // setting.
    EXPECT_EQ(backend->WriteTransaction({}).failure, BackendFailure::Maintenance);
    console.SetMaintenance(false);
    EXPECT_TRUE(backend->WriteTransaction({}).IsSuccess());
}

TEST_F(LocalBackendTest, ADamagedOrNewerFileIsRefusedAndLeftAsItIs)
{
    backend->GuestLogin();
    backend.reset();
    const fs::path file = BackendSchema::File(folder.Path());
    const std::string sound = Contents(file);
    // SQLite keeps the user version as four big-endian bytes at offset 60 of the header, so byte
    // 63 is the lowest of them.
    constexpr std::size_t UserVersionByte = 63;
    // In the fourth case the header is sound and only the third page is overwritten, so looking at
    // the start of the file is not enough. The last case changes one byte, setting the low part of
    // the user version to 0x63, or 99, which has to be told apart from damage.
    const std::vector<std::pair<std::string, StorageFault>> cases{{"", StorageFault::Damaged},
        {"x", StorageFault::Damaged}, {std::string(Page, 'x'), StorageFault::Damaged},
        {std::string(sound).replace(2 * Page, Page, Page, '\xff'), StorageFault::Damaged},
        {std::string(sound).replace(UserVersionByte, 1, "\x63"), StorageFault::Newer}};
    for (const auto& [bytes, fault] : cases) {
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_EQ(Open()->GuestLogin().storageFault, fault);
        EXPECT_THROW(BackendOperator{folder.Path()}, std::exception);
        // Neither the game nor the operator may write to a file that they refuse.
        EXPECT_TRUE(Contents(file) == bytes);
    }
    // Where no account has ever been, an empty file is a new one.
    fs::remove(folder.Path() / "guest.key");
    fs::remove(folder.Path() / "token.key");
    // The same single byte was refused as damaged above; without the two keys nothing speaks of an
    // earlier account, and a new database takes its place.
    std::ofstream(file, std::ios::binary) << "x";
    EXPECT_TRUE(Open()->GuestLogin().IsSuccess());
}

TEST_F(LocalBackendTest, AMissingFileAfterASignInIsMadeAnewOnlyWhenThePlayerChooses)
{
    backend->GuestLogin();
    backend->InsertRows({Row("Wallet", "mine")});
    backend.reset();
    const fs::path file = BackendSchema::File(folder.Path());
    const fs::path copy = folder.Path() / "copy.db";
    const fs::path guestKey = folder.Path() / "guest.key";
    const fs::path tokenKey = folder.Path() / "token.key";
    const std::string secret = Contents(guestKey);
    const std::string token = Contents(tokenKey);
    // Moved aside, not deleted, because the later steps put this copy back.
    fs::rename(file, copy);
    const auto keep = [](const fs::path& key, const std::string& text, bool kept) {
        if (kept)
            std::ofstream(key, std::ios::binary | std::ios::trunc) << text;
        else
            fs::remove(key);
    };
    // Either key alone is enough to tell that an account was here. The pair without both is left
    // out, since such a folder looks like a new one.
    for (const auto& [hasGuestKey, hasToken] :
        {std::pair{true, true}, {true, false}, {false, true}}) {
        SCOPED_TRACE(fmt::format("guest.key {}, token.key {}", hasGuestKey, hasToken));
        keep(guestKey, secret, hasGuestKey);
        keep(tokenKey, token, hasToken);
        Restart();
        EXPECT_EQ(backend->GuestLogin().storageFault, StorageFault::Missing);
        EXPECT_EQ(backend->LoginWithToken().storageFault, StorageFault::Missing);
        // Both logins have run by now, and neither may have created an empty database in place of
        // the missing one.
        EXPECT_FALSE(fs::exists(file));
    }
    keep(guestKey, secret, true);
    keep(tokenKey, token, true);

    // Put back, the copy opens as before.
    fs::copy_file(copy, file);
    Restart();
    // Starting afresh is refused while a database is there, so it cannot replace a save.
    EXPECT_FALSE(backend->StartAfresh().IsSuccess());
    ASSERT_TRUE(backend->LoginWithToken().IsSuccess());
    EXPECT_EQ(Stored("Wallet"), "mine");

    // Anew, by the player's choice; the keys stay for the copy.
    backend.reset();
    fs::remove(file);
    Restart();
    EXPECT_EQ(backend->StartAfresh().statusCode, Status::Created);
    EXPECT_EQ(backend->GuestLogin().statusCode, Status::Created);
    EXPECT_EQ(backend->GetRow("Wallet").statusCode, Status::NotFound);
    // The new guest was made under the key already in the folder. That is why the old copy still
    // opens with a guest login once it is back.
    EXPECT_EQ(Contents(guestKey), secret);
    backend.reset();
    fs::rename(copy, file);
    Restart();
    ASSERT_TRUE(backend->GuestLogin().IsSuccess());
    EXPECT_EQ(Stored("Wallet"), "mine");
}

TEST_F(LocalBackendTest, ADamagedFileIsRebuiltFromWhatStillReadsAndKeptBesideIt)
{
    backend->GuestLogin();
    const std::string guest = Me();
    // Three pages long, so the row spills over into pages of its own and some of the zeroed pages
    // hurt this row alone.
    const std::string big(3 * Page, 'b');
    backend->InsertRows({Row("Wallet", "mine"), Row("Heroes", big)});
    backend->GetChartList();
    for (int log = 0; log < 300; ++log)
        backend->InsertGameLog("StageClear", {{"StageClear", log}});
    backend.reset();
    const fs::path file = BackendSchema::File(folder.Path());
    const fs::path kept = folder.Path() / "backend-damaged.db";
    const std::string sound = Contents(file);

    int rebuiltWhole = 0;
    int refused = 0;
    // Damages one page per round, each time starting from the sound bytes, so that every page of
    // the file is tried once and by itself.
    for (std::size_t page = 0; page < sound.size() / Page; ++page) {
        SCOPED_TRACE(fmt::format("page {} zeroed", page));
        backend.reset();
        // With the earlier kept file gone, each rebuild can use the plain name that is expected
        // below.
        fs::remove(kept);
        const std::string damaged = std::string(sound).replace(page * Page, Page, Page, '\0');
        std::ofstream(file, std::ios::binary) << damaged;
        backend = Open();
        const BackendResult opened = backend->GuestLogin();
        if (opened.IsSuccess())
            continue; // a page that nothing used
        ASSERT_EQ(opened.storageFault, StorageFault::Damaged);
        // A survey of 0 means that nothing could be kept. The rebuild must then refuse and leave
        // the file byte for byte as it was.
        if (backend->SurveyDamage().value == 0) {
            ++refused;
            EXPECT_FALSE(backend->RebuildDamaged().IsSuccess());
            EXPECT_TRUE(Contents(file) == damaged);
            continue;
        }
        const auto rebuilt = backend->RebuildDamaged();
        ASSERT_TRUE(rebuilt.IsSuccess()) << rebuilt.ToString();
        EXPECT_EQ(rebuilt.value, kept.filename());
        EXPECT_TRUE(Contents(kept) == damaged);
        ASSERT_TRUE(backend->GuestLogin().IsSuccess());
        EXPECT_EQ(Me(), guest);
        const auto wallet = backend->GetRow("Wallet");
        const auto heroes = backend->GetRow("Heroes");
        // A row may be lost, but one that is still there must have its full value; a long value
        // that reads only in part must not be handed out.
        for (const auto& [row, value] :
            {std::pair{wallet, std::string("mine")}, std::pair{heroes, big}})
            EXPECT_TRUE(row.statusCode == Status::NotFound || row.value.at("v") == value);
        rebuiltWhole += wallet.IsSuccess() && heroes.IsSuccess();
        EXPECT_EQ(backend->GetChartList().value.size(), 1u);
    }
    fmt::print("{} pages: {} rebuilt with every row, {} with none to keep\n", sound.size() / Page,
        rebuiltWhole, refused);
    // Both branches of the loop must have been taken, or the checks inside them would have passed
    // without running.
    EXPECT_GT(rebuiltWhole, 5);
    EXPECT_GT(refused, 0);
}

TEST_F(LocalBackendTest, ALaterRebuildKeepsEveryDamagedFileAndAllStaysTheOwnersAlone)
{
    backend->GuestLogin();
    backend->InsertRows({Row("Wallet", "mine")});
    // A thousand entries of 200 bytes take up about fifty pages, so that the pages zeroed near the
    // end fall among the log and the wallet still reads.
    for (int log = 0; log < 1000; ++log)
        backend->InsertGameLog("StageClear", {{"StageClear", std::string(200, 'x')}});
    backend.reset();
    const fs::path file = BackendSchema::File(folder.Path());
    const std::string sound = Contents(file);
    // What is left of a kept file that was taken away; it pairs with no later one.
    const fs::path leftLog = folder.Path() / "backend-damaged-3.db-wal";
    std::ofstream(leftLog) << "an older log";
    // Number 3 is skipped: SQLite takes a file with the ending -wal for the log of the database
    // beside it, so a file kept under that name would be paired with a stranger's log.
    const std::array names{"backend-damaged.db", "backend-damaged-2.db", "backend-damaged-4.db"};
    std::vector<std::string> damaged;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        backend.reset();
        // The size is read before the new element is added, so the rounds zero the 8th, 9th and
        // 10th page from the end and the three files differ from one another.
        damaged.push_back(std::string(sound).replace(
            sound.size() - (8 + damaged.size()) * Page, Page, Page, '\0'));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged.back();
        // As an older copy of the game left it.
        fs::permissions(
            file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
        Restart();
        const auto rebuilt = backend->RebuildDamaged();
        ASSERT_TRUE(rebuilt.IsSuccess()) << rebuilt.ToString();
        EXPECT_EQ(rebuilt.value, name);
        ASSERT_TRUE(backend->GuestLogin().IsSuccess());
        EXPECT_EQ(Stored("Wallet"), "mine");
        // Looks at the files from earlier rounds too, since a later rebuild must not replace them.
        for (std::size_t kept = 0; kept < damaged.size(); ++kept)
            EXPECT_TRUE(Contents(folder.Path() / names[kept]) == damaged[kept]);
        EXPECT_EQ(Contents(leftLog), "an older log");
        constexpr auto Shared = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(fs::status(folder.Path()).permissions(), fs::perms::owner_all);
        // Covers the kept files as well, although the damaged database was readable by everybody
        // before the restart.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            EXPECT_EQ(entry.status().permissions() & Shared, fs::perms::none)
                << entry.path().filename();
    }
}

TEST_F(LocalBackendTest, AnAccountWhoseEveryRowALaterRebuildLostIsNoNewPlayer)
{
    backend->GuestLogin();
    backend->InsertRows({Row("Wallet", std::string(3 * Page, 'g'))});
    SignIn("Aster");
    backend->InsertRows({Row("Wallet", std::string(3 * Page, 'a'))});
    backend.reset();
    const fs::path file = BackendSchema::File(folder.Path());
    const std::string sound = Contents(file);
    int lost = 0;
    // Starts at 1 because page 0 holds the database header; the other pages are zeroed in turn.
    for (std::size_t page = 1; page < sound.size() / Page; ++page) {
        SCOPED_TRACE(fmt::format("page {} zeroed", page));
        backend.reset();
        fs::remove(folder.Path() / "backend-damaged.db");
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << std::string(sound).replace(page * Page, Page, Page, '\0');
        Restart();
        // Passes over pages whose loss the backend does not need to repair, and those that leave
        // nothing to rebuild from.
        if (!backend->RebuildDamaged().IsSuccess())
            continue;
        for (const bool asGuest : {true, false}) {
            ASSERT_TRUE(asGuest ? backend->GuestLogin().IsSuccess() : !SignIn("Aster").empty());
            if (backend->GetRow("Wallet").IsSuccess())
                continue;
            ++lost;
            // The account exists but its wallet was lost. If the insert went through, the defaults
            // of a new player would stand where a save had been, so it has to fail as damaged and
            // write nothing.
            EXPECT_EQ(
                backend->InsertRows({Row("Wallet", "new")}).storageFault, StorageFault::Damaged);
            EXPECT_EQ(backend->GetRow("Wallet").statusCode, Status::NotFound);
        }
    }
    // At least one page must have cost an account its wallet, or the checks above never ran.
    EXPECT_GT(lost, 0);
}

TEST_F(LocalBackendTest, ARebuildThatACrashCutOffIsFinishedAtTheNextStart)
{
    backend->GuestLogin();
    const std::string guest = Me();
    backend->InsertRows({Row("Wallet", "mine")});
    backend.reset();
    const fs::path file = BackendSchema::File(folder.Path());
    // A finished rebuild waits under this name until it is swapped in, while the ending
    // .rebuilding marks one that was still being written.
    const fs::path ready = file.string() + ".rebuilt";
    const fs::path kept = folder.Path() / "backend-damaged.db";
    const std::string sound = Contents(file);
    const std::string damaged(Page, '\0');
    // Each round sets up the folder as a crash would leave it: with 0 nothing has been moved, with
    // 1 the damaged file also has its kept name, and with 2 its log has been moved as well. From
    // each of these the next start must reach the same end.
    for (int stepsDone = 0; stepsDone < 3; ++stepsDone) {
        SCOPED_TRACE(stepsDone);
        fs::remove(kept);
        fs::remove(fs::path(kept.string() + "-wal"));
        std::ofstream(file, std::ios::binary) << damaged;
        std::ofstream(file.string() + "-wal", std::ios::binary) << "log";
        // The sound bytes play the part of the finished rebuild, so the guest and the wallet are
        // expected back in full.
        std::ofstream(ready, std::ios::binary) << sound;
        std::ofstream(file.string() + ".rebuilding", std::ios::binary) << "half";
        // A hard link gives the same file a second name, so the damaged bytes are never without
        // one while the rebuilt file is still to be put in place.
        if (stepsDone >= 1)
            fs::create_hard_link(file, kept);
        if (stepsDone >= 2) {
            fs::create_hard_link(file.string() + "-wal", kept.string() + "-wal");
            fs::remove(file.string() + "-wal");
        }
        Restart();
        ASSERT_TRUE(backend->GuestLogin().IsSuccess());
        EXPECT_EQ(Me(), guest);
        EXPECT_EQ(Stored("Wallet"), "mine");
        EXPECT_TRUE(Contents(kept) == damaged);
        EXPECT_EQ(Contents(kept.string() + "-wal"), "log");
        EXPECT_FALSE(fs::exists(ready) || fs::exists(file.string() + ".rebuilding"));
        backend.reset();
    }
}

TEST_F(LocalBackendTest, AFullDiskFailsTheSaveAndKeepsTheLastOne)
{
    backend->GuestLogin();
    backend->InsertRows({Row("A", "kept")});
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // A limit of 1 MiB per file stands in for a full disk, as the row below is 2 MiB. Only the
    // soft limit is lowered, so the process may raise it again.
    const rlimit small{1 << 20, before.rlim_max};
    // By default this signal ends the process when the limit is passed; ignored, it lets the write
    // return an error that the backend can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const auto result = backend->WriteTransaction({{Row("A", std::string(2 << 20, 'x'))}});
    // Lifted before the checks, so that the last save below can succeed on the same open backend.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(result.storageFault, StorageFault::Unwritable);
    EXPECT_EQ(Stored("A"), "kept");
    EXPECT_TRUE(backend->WriteTransaction({{Row("A", "later")}}).IsSuccess());
}

TEST_F(LocalBackendTest, AKilledGameKeepsOneWholeSaveNoOlderThanTheLastReported)
{
    const std::array<std::string, 3> tables{"A", "B", "C"};
    backend->GuestLogin();
    for (const std::string& table : tables)
        backend->InsertRows({Row(table, "0")});

    for (int round = 0; round < 10; ++round) {
        // Closed before the fork, because an SQLite connection must not be carried over into a
        // child process.
        backend.reset();
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t game = fork();
        if (game == 0) {
            Restart();
            BackendClient client(*backend, SendQueue::Mode::Threaded);
            client.Call(&Backend::GuestLogin);
            // Writes the same rising number to all three tables in one transaction, so a save kept
            // only in part would show as tables that differ. The 9000 spaces are more than two
            // pages of 4096, which spreads each save over several pages.
            for (int save = 1;; ++save, std::this_thread::sleep_for(100us)) {
                SaveTransaction transaction;
                for (const std::string& table : tables)
                    transaction.updates.push_back(
                        Row(table, std::to_string(save) + std::string(9000, ' ')));
                client.Send(
                    [&, save](const BackendResult& result) {
                        // The number goes into the pipe only once the save has been reported as
                        // done, which is the promise the parent holds the backend to.
                        if (!result.IsSuccess() || write(reports[1], &save, sizeof save) < 0)
                            _exit(1);
                    },
                    &Backend::WriteTransaction, transaction);
                client.Queue().Step();
            }
        }
        // The parent must let go of the write end, or the reading loop below would not see the end
        // of the pipe after the child's death.
        close(reports[1]);
        int reported = 0;
        // Waits for the first reported save, so the kill does not fall before there is anything to
        // keep.
        ASSERT_GT(read(reports[0], &reported, sizeof reported), 0);
        // Moves the kill later by 700 microseconds a round, from 0 to 6.3 ms, so that it meets
        // different stages of a save.
        std::this_thread::sleep_for(round * 700us);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // Drains the pipe, so that reported ends up as the last number the child sent.
        while (read(reports[0], &reported, sizeof reported) > 0) {
        }
        close(reports[0]);

        Restart();
        ASSERT_EQ(backend->GuestLogin().statusCode, Status::Ok);
        // A higher number is fine: the kill may fall after the save was stored and before it was
        // reported. The conversion stops at the padding.
        EXPECT_GE(std::stoi(Stored("A")), reported);
        EXPECT_TRUE(Stored("A") == Stored("B") && Stored("B") == Stored("C"));
    }
}

TEST_F(LocalBackendTest, AKillDuringARebuildLeavesTheDamagedFileOrTheWholeRebuild)
{
    backend->GuestLogin();
    const std::string guest = Me();
    backend->InsertRows({Row("Wallet", "mine")});
    for (int log = 0; log < 2000; ++log)
        backend->InsertGameLog("StageClear", {{"StageClear", std::string(200, 'x')}});
    backend.reset();
    const fs::path file = BackendSchema::File(folder.Path());
    const fs::path kept = folder.Path() / "backend-damaged.db";
    std::string damaged = Contents(file);
    damaged.replace(damaged.size() - 8 * Page, Page, Page, '\0');

    // On a loaded machine a later rebuild may take longer than the timed one, so the rounds go on,
    // each kill later than the last, until one has also fallen after the rebuild was ready.
    constexpr int Kills = 16;
    constexpr int MostRounds = 64;
    int finished = 0;
    int round = 0;
    std::chrono::steady_clock::duration whole{};
    // Runs at least 16 rounds. If by then only the timed first rebuild has finished, it goes on
    // until one more does, but not beyond 64 rounds.
    for (; round < Kills || (finished == 1 && round < MostRounds); ++round) {
        SCOPED_TRACE(round);
        // Clears what the round before left, so that a finished rebuild from then cannot pass for
        // this round's.
        for (const fs::path& left : {kept, fs::path(file.string() + ".rebuilt")})
            fs::remove(left);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        const pid_t rebuilding = fork();
        if (rebuilding == 0) {
            Restart();
            // Leaves without running destructors, so the child does not tear down the fixture and
            // its folder while the parent still needs them.
            _exit(backend->RebuildDamaged().IsSuccess() ? 0 : 1);
        }
        // The first rebuild is timed, and the kills are spread over that time and a little more.
        if (round == 0) {
            const auto began = std::chrono::steady_clock::now();
            waitpid(rebuilding, nullptr, 0);
            whole = std::chrono::steady_clock::now() - began;
        } else {
            // The wait is the timed length times round over 12: round 1 kills after a twelfth of
            // it, round 12 after the whole, and round 15 after one and a quarter.
            std::this_thread::sleep_for(whole * round / (Kills - 4));
            kill(rebuilding, SIGKILL);
            waitpid(rebuilding, nullptr, 0);
        }

        Restart();
        const BackendResult opened = backend->GuestLogin();
        // Only two ends are allowed: the rebuild is in place with the damaged file kept beside it,
        // or the damaged file is still there, byte for byte, and is reported as such.
        if (opened.IsSuccess()) {
            ++finished;
            EXPECT_EQ(Me(), guest);
            EXPECT_EQ(Stored("Wallet"), "mine");
            EXPECT_TRUE(Contents(kept) == damaged);
        } else {
            EXPECT_EQ(opened.storageFault, StorageFault::Damaged);
            EXPECT_TRUE(Contents(file) == damaged);
        }
        backend.reset();
    }
    fmt::print("{} kills during a rebuild: {} after it was ready\n", round - 1, finished - 1);
    // The timed round counts as finished, so more than one means that a kill also fell after the
    // rebuild was ready. The next check asks for at least one kill that came before.
    EXPECT_GT(finished, 1);
    EXPECT_LT(finished, round);
}

TEST_F(LocalBackendTest, OneGameAtATimeHasTheFolder)
{
    {
        // The inner scope ends the first lock, so the last line shows that the folder is free
        // again and not locked for good.
        const DataFolderLock first(folder.Path());
        EXPECT_THROW(DataFolderLock{folder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolderLock{folder.Path()});
}

TEST(Version, AMissingComponentIsBelowZero)
{
    // Each entry must be less than the next. "1.2" comes before "1.2.0" because a missing part
    // ranks below 0, and "1.3" before "1.10" because parts compare as numbers, not as text.
    const std::array rising{"1.2", "1.2.0", "1.2.0.0", "1.2.1", "1.3", "1.10", "2.0"};
    for (std::size_t i = 1; i < rising.size(); ++i)
        EXPECT_TRUE(Version::Parse(rising[i - 1]).value() < Version::Parse(rising[i]).value()) << i;
    // Two to four parts are accepted, each made of digits only. One part, five parts, an empty
    // part, a sign, a trailing space and a number too large to hold give no version at all.
    for (const char* text : {"", "1", "1.", "1.x", "1.-2", "1.2.3.4.5", "1.2 ", "99999999999.1"})
        EXPECT_FALSE(Version::Parse(text)) << text;
}

} // namespace
