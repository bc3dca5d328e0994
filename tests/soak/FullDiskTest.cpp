/*
 * Plays until the game can no longer write its saves, then checks that the next start finds the
 * last save that was confirmed. The disk fills during play, before a later start or before the
 * very first one, and a FullDisk object keeps it full for as long as its scope lasts. Inside that
 * scope PlayUntilStopped changes the wallet and syncs until the backend reports an error. The
 * records read from the folder afterwards are compared with a copy taken through the save events.
 */
#include "SoakGame.h"
#include "devtools/playtest/Touch.h"
#include "engine/base/Random.h"
#include "engine/base/TemporaryFolder.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerWalletInformation.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "server/rank/BackendRank.h"
#include "server/save/BackendData.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace {

namespace fs = std::filesystem;

/// Leaves only `room` bytes to write in, while it lives. Where tools/soak has put the temporary
/// folder on a small file system, it really fills that; elsewhere it limits the size of files.
class FullDisk {
public:
    explicit FullDisk(std::uintmax_t room)
    {
        // Read first in both cases, because the destructor puts this limit back whichever way was
        // taken.
        getrlimit(RLIMIT_FSIZE, &before);
        if (std::getenv("SOAK_SMALL_DISK")) {
            const std::uintmax_t free = fs::space(ballast.Path()).available;
            // The stream is a temporary, so it is flushed and closed at the end of this statement
            // and the space is taken before the constructor returns. Removing the ballast folder
            // frees it again.
            std::ofstream(ballast.Path() / "ballast") << std::string(free - room, 'x');
        } else {
            // SIGXFSZ ends the process by default. Ignored, it lets the write fail with an error
            // that the game can handle.
            std::signal(SIGXFSZ, SIG_IGN);
            // Just the soft limit is lowered. With the hard limit left alone, the destructor may
            // raise the soft one again without special rights.
            const rlimit limit{room, before.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    TemporaryFolder ballast;
    rlimit before{};
};

/// Signs in and saves until the game stops; it has to say why, in words, and lead to the title.
void PlayUntilStopped(SoakGame& game)
{
    BackendManager& backend = BackendManager::Instance();
    const auto hasStopped = [&] {
        return backend.Error().errorState == BackendError::State::Error;
    };
    try {
        Touch::EnterBattle(game.session);
    } catch (const CommandError&) {
        // A command may fail on the way into battle, but only because the backend has already
        // stopped.
        ASSERT_TRUE(hasStopped());
    }
    // A bound, so that a game that never notices the full disk fails at the text check below
    // instead of looping for ever.
    constexpr int mostSaves = 2000;
    for (int save = 0; save < mostSaves && !hasStopped(); ++save) {
        // Gives each save a change to write.
        PlayerUtil::GetPlayerWallet().dia += 1;
        backend.Sync();
        game.session.Run(0.1);
    }
    const std::string said = backend.Error().ErrorText();
    EXPECT_NE(said.find("Is the disk full?"), std::string::npos) << said;
    game.session.Run(1);
    // Clears the errors that the stop itself caused, so that the check after the rankings sees new
    // ones alone.
    game.session.TakeErrors();
    if (backend.Data().HasLastSaveFailed()) {
        // The battle goes on behind the alert, but sends nothing more to be refused.
        for (int boss = 0; boss < 5; ++boss)
            backend.Rank().RankInsert();
        game.session.Run(1);
        EXPECT_TRUE(game.session.TakeErrors().empty());
    }
    game.commands.Run("audit");
    game.commands.Run("tap UIAlertPopup/confirmButton");
    game.commands.Run("expect scene \"TitleScene\"");
}

// The rounds take these in turn by remainder, so MomentCount has to stay last.
enum Moment { InBattle, BeforeAStart, BeforeTheFirstStart, MomentCount };

TEST(Disk, WhenFullStopsTheGameWithAnAlertAndKeepsTheLastSave)
{
    const int rounds = Rounds(2 * MomentCount);
    Random random;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const auto moment = static_cast<Moment>(round % MomentCount);
        // The first three rounds leave no room at all, one for each moment; later ones stop at a
        // random point in the writing.
        const int room = round < MomentCount ? 0 : random.Range(0, 1'200'000);
        SCOPED_TRACE(fmt::format("round {}, with room for {} bytes", round, room));
        const TemporaryFolder folder;
        std::optional<SoakGame> game;
        Records saved;
        Records begun;
        const auto start = [&] {
            game.emplace(folder.Path(), round, UsualStart());
            BackendData& data = BackendManager::Instance().Data();
            // The live records move on while a save is under way. They are copied when it begins,
            // and that copy counts as saved once the store is confirmed.
            data.onSaveBegun.Subscribe([&](const SaveTransaction&) { begun = LiveRecords(); });
            data.onSaveStored.Subscribe([&](const SaveTransaction&) { saved = begun; });
        };

        if (moment != BeforeTheFirstStart) {
            start();
            game->Run({"enter", "set PlayerWalletInformation/vip_point 7"});
            BackendManager::Instance().CoSync();
        }
        if (moment == BeforeAStart)
            game.reset();
        {
            // The inner scope ends the shortage before the folder is read and the game started
            // again. The game quits and is destroyed while the disk is still full.
            const FullDisk full(room);
            if (!game)
                start();
            PlayUntilStopped(*game);
            game->session.Game().Quit();
            game.reset();
        }

        const Records found = StoredRecords(folder.Path());
        // Empty when no save was ever confirmed, as can happen before the first start; then there
        // is nothing to compare.
        if (!saved.empty())
            EXPECT_EQ(found, saved);
        start();
        game->Run({"enter", "wait 1"});
        if (moment != BeforeTheFirstStart)
            game->Run({"expect stored:PlayerWalletInformation/vip_point 7"});
    }
    fmt::print("{} full disks\n", rounds);
}

} // namespace
