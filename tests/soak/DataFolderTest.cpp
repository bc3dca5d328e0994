// The data folder against other local users, and names against players who pass for another.
#include "SoakGame.h"
#include "engine/base/TemporaryFolder.h"
#include "player/rules/Profile.h"
#include "server/account/BackendLogin.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

/// The rights that group and others have on the folder, or on anything in it.
std::vector<std::string> SharedEntries(const fs::path& folder)
{
    // A mode is listed when it shares a bit with 0077: 0640 leaves 0040 and is listed, 0600 leaves
    // nothing and is not. Names come back without their folder, which is enough for a failure
    // message.
    std::vector<std::string> shared;
    const auto check = [&](const fs::path& path) {
        if ((fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) !=
            fs::perms::none)
            shared.push_back(path.filename().string());
    };
    // The recursive iterator leaves out the folder it starts from, so that one is checked by
    // itself.
    check(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        check(entry.path());
    return shared;
}

/// The rights of everything in and below the folder, by its path in the folder.
std::map<std::string, fs::perms> RightsBelow(const fs::path& folder)
{
    // The folder itself goes in under ".", because the iterator below yields just what is inside
    // it.
    std::map<std::string, fs::perms> rights{{".", fs::status(folder).permissions()}};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        rights[fs::relative(entry.path(), folder).string()] = entry.symlink_status().permissions();
    return rights;
}

TEST(DataFolder, ItAndAllItHoldsAreThePlayersAloneAlsoWhenAnOlderCopyLeftThemOpen)
{
    // With this mask new files come out as 0644 and new folders as 0755 unless the game closes
    // them itself. A stricter mask inherited from the shell would let the test pass without the
    // game doing anything. The old mask is kept, since umask belongs to the whole process.
    const mode_t before = umask(S_IWGRP | S_IWOTH);
    const TemporaryFolder parent;
    const fs::path folder = parent.Path() / "lanternhold";
    const int rounds = Rounds(2);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("start {}", round));
        // As an older copy of the game left it.
        fs::create_directories(folder);
        // Appending creates the log on the first round and keeps what the first game wrote on
        // later ones.
        std::ofstream(folder / "lanternhold.log", std::ios::app) << "an older line\n";
        // From the second round on this also opens the files that the game before left, its
        // database among them, so a start has to close existing files and not just create new ones
        // closed.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms(0644));
        fs::permissions(folder, fs::perms(0755));
        // Set again for each start, so that a mask changed during the round before cannot carry
        // over.
        umask(S_IWGRP | S_IWOTH);

        SoakGame game(folder, round, UsualStart());
        game.Run({"enter", "wait 5", "set PlayerWalletInformation/vip_point 3"});
        BackendManager::Instance().Sync();
        game.Run({"wait 1"});
        // SQLite removes the -wal and -shm files when the last connection closes, so the rights
        // have to be looked at while the game still runs.
        for (const char* file : {"backend.db", "backend.db-wal", "backend.db-shm", "settings.json"})
            EXPECT_TRUE(fs::exists(folder / file)) << file;
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the names.
        EXPECT_EQ(SharedEntries(folder), std::vector<std::string>());
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
        game.session.Game().Quit();
    }
    // Looks once more after the last game is gone, to catch what was written while it quit.
    EXPECT_EQ(SharedEntries(folder), std::vector<std::string>());
    umask(before);
}

TEST(DataFolder, NamedAtAFolderThatHoldsOtherThingsTheGameTouchesOnlyItsOwnFiles)
{
    const mode_t before = umask(S_IWGRP | S_IWOTH);
    const TemporaryFolder home;
    const fs::path folder = home.Path();
    // A home folder, or one shared with others: folders, files, a link, and a file of another
    // program whose name is close to one of the game's.
    fs::create_directories(folder / "Documents" / "letters");
    fs::create_directories(folder / "shared");
    std::ofstream(folder / "Documents" / "letters" / "a.txt") << "mine";
    std::ofstream(folder / "shared" / "notes.txt") << "ours";
    std::ofstream(folder / "backend.db.bak") << "another program's";
    std::ofstream(folder / "readme") << "hello";
    fs::create_symlink("readme", folder / "link");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // fs::permissions follows links, so setting the link would set "readme" in its place.
        if (!entry.is_symlink())
            fs::permissions(entry.path(), fs::perms(entry.is_directory() ? 0755 : 0644));
    }
    fs::permissions(folder / "shared", fs::perms(0775));
    fs::permissions(folder / "shared" / "notes.txt", fs::perms(0664));
    // 0751 is neither the 0755 of a usual folder nor the 0700 of a private one, so a reset to
    // either shows up. These three calls come after the loop, which would overwrite the inner two.
    fs::permissions(folder, fs::perms(0751));
    // Taken once, before the first start. Files that the game makes in the first round therefore
    // still count as the game's after the second.
    const std::map<std::string, fs::perms> others = RightsBelow(folder);

    const int rounds = Rounds(2);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("start {}", round));
        SoakGame game(folder, round, UsualStart());
        game.Run({"enter", "wait 5", "set PlayerWalletInformation/vip_point 3"});
        BackendManager::Instance().Sync();
        game.Run({"wait 1"});
        game.session.Game().Quit();
    }
    std::map<std::string, fs::perms> after = RightsBelow(folder);
    std::vector<std::string> gameFiles;
    // A name that was not there before is the game's and must be closed to others. This has to run
    // before the erase below, which drops those names.
    for (const auto& [name, rights] : after) {
        if (!others.contains(name)) {
            gameFiles.push_back(name);
            EXPECT_EQ(rights & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
                << name;
        }
    }
    std::erase_if(after, [&](const auto& entry) { return !others.contains(entry.first); });
    // Equal maps mean that nothing foreign has vanished and that the recorded rights are as they
    // were; "backend.db.bak", for one, must still be 0644.
    EXPECT_EQ(after, others);
    for (const char* file : {"backend.db", "settings.json", "guest.key"})
        EXPECT_EQ(std::ranges::count(gameFiles, file), 1) << file;
    umask(before);
}

TEST(Names, ThatPassForAnothersAreRefusedByTheBackendAndThePopupAlike)
{
    const TemporaryFolder folder;
    SoakGame game(folder.Path(), 1, UsualStart());
    game.Run({"enter"});
    BackendLogin& login = BackendManager::Instance().Login();
    // Sets the name that the others imitate. Without it the rest would prove little, hence ASSERT.
    ASSERT_TRUE(login.UpdateNickname("Wren"));
    // Four kinds are mixed here: invisible or direction-changing characters (U+202E shows "nerW"
    // as "Wren"), broken UTF-8 (a cut sequence, an overlong one, a surrogate, the byte 0xFF), a
    // private-use character, and a pile of ten combining marks on one letter.
    const std::vector<std::string> lookalikes{"Wren\u200b", "\u200dWren", "Wr\u00aden",
        "\ufeffWren", "\u202enerW", "Wren\u2066", "Wren\u200f", "Wren\u2060", "Wr\xc3",
        "Wr\xc0\xa5n", "Wr\xed\xa0\x80n", "Wren\xff", "Wr\uFE0Fen", "Wren\U000E0001",
        "Wr\U000E0100en", "W\u206Aren", "Wr\u180Ben", "Wre\u17B4n", "Wren\U0001D173",
        "Wr\U000FFF10en", "\u2800Wren",
        "Wr\u0301\u0300\u0301\u0300\u0301\u0300\u0301\u0300\u0301\u0300"};
    for (const std::string& name : lookalikes) {
        SCOPED_TRACE(testing::PrintToString(name));
        // The backend is asked directly as well as through the login, so a check made just on the
        // client's side would not be enough.
        EXPECT_EQ(BackendManager::Instance()
                      .services.backend.Call(&Backend::CheckNickname, name)
                      .statusCode,
            Status::BadRequest);
        EXPECT_FALSE(login.UpdateNickname(name));
        EXPECT_EQ(Profile::CheckNickname(name), Profile::Refusal::Forbidden);
    }
    // An accented letter is no disguise and has to pass, which also shows that the refusals have
    // not blocked later changes.
    EXPECT_TRUE(login.UpdateNickname("Wrén"));
    // A second, read-only connection sees what was really stored, not what the running game holds
    // in memory.
    SQLite::Database db((folder.Path() / "backend.db").string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT nickname FROM accounts").getString(), "Wrén");
}

} // namespace
