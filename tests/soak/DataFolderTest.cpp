// The data folder against other local users, and names against players who pass for another.
#include "SoakGame.h"
#include "engine/base/TemporaryFolder.h"
#include "player/rules/Profile.h"
#include "server/account/BackendLogin.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

/// The rights that group and others have on the folder, or on anything in it.
std::vector<std::string> SharedEntries(const fs::path& folder)
{
    std::vector<std::string> shared;
    const auto check = [&](const fs::path& path) {
        if ((fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) !=
            fs::perms::none)
            shared.push_back(path.filename().string());
    };
    check(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        check(entry.path());
    return shared;
}

TEST(DataFolder, ItAndAllItHoldsAreThePlayersAloneAlsoWhenAnOlderCopyLeftThemOpen)
{
    const mode_t before = umask(S_IWGRP | S_IWOTH);
    const TemporaryFolder parent;
    const fs::path folder = parent.Path() / "lanternhold";
    const int rounds = Rounds(2);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("start {}", round));
        // As an older copy of the game left it.
        fs::create_directories(folder / "old");
        std::ofstream(folder / "lanternhold.log", std::ios::app) << "an older line\n";
        std::ofstream(folder / "old" / "notes.txt") << "kept\n";
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0755) : fs::perms(0644));
        fs::permissions(folder, fs::perms(0755));
        umask(S_IWGRP | S_IWOTH);

        SoakGame game(folder, round, UsualStart());
        game.Run({"enter", "wait 5", "set PlayerWalletInformation/vip_point 3"});
        BackendManager::Instance().Sync();
        game.Run({"wait 1"});
        for (const char* file : {"backend.db", "backend.db-wal", "backend.db-shm", "settings.json"})
            EXPECT_TRUE(fs::exists(folder / file)) << file;
        EXPECT_EQ(SharedEntries(folder), std::vector<std::string>());
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
        game.session.Game().Quit();
    }
    EXPECT_EQ(SharedEntries(folder), std::vector<std::string>());
    umask(before);
}

TEST(Names, ThatPassForAnothersAreRefusedByTheBackendAndThePopupAlike)
{
    const TemporaryFolder folder;
    SoakGame game(folder.Path(), 1, UsualStart());
    game.Run({"enter"});
    BackendLogin& login = BackendManager::Instance().Login();
    ASSERT_TRUE(login.UpdateNickname("Wren"));
    const std::vector<std::string> lookalikes{"Wren\u200b", "\u200dWren", "Wr\u00aden",
        "\ufeffWren", "\u202enerW", "Wren\u2066", "Wren\u200f", "Wren\u2060", "Wr\xc3",
        "Wr\xc0\xa5n", "Wr\xed\xa0\x80n", "Wren\xff", "Wr\uFE0Fen", "Wren\U000E0001",
        "Wr\U000E0100en", "W\u206Aren", "Wr\u180Ben", "Wre\u17B4n", "Wren\U0001D173",
        "Wr\U000FFF10en", "\u2800Wren",
        "Wr\u0301\u0300\u0301\u0300\u0301\u0300\u0301\u0300\u0301\u0300"};
    for (const std::string& name : lookalikes) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_EQ(BackendManager::Instance()
                      .services.backend.Call(&Backend::CheckNickname, name)
                      .statusCode,
            Status::BadRequest);
        EXPECT_FALSE(login.UpdateNickname(name));
        EXPECT_EQ(Profile::CheckNickname(name), Profile::Refusal::Forbidden);
    }
    EXPECT_TRUE(login.UpdateNickname("Wrén"));
    SQLite::Database db((folder.Path() / "backend.db").string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT nickname FROM accounts").getString(), "Wrén");
}

} // namespace
