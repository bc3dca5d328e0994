/*
 * Drives the cheat panel in a headless session and checks the wallet, the heroes, the quests and
 * the label. SetUp starts the session, installs the cheats and enters the game by commands; the
 * tests then click or hold buttons by their path and read the player's records. TearDown fails a
 * test that left errors in the session.
 */
#include "devtools/cheats/Cheats.h"
#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "core/system/LocalCache.h"
#include "data/Tables.h"
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "engine/base/TemporaryFolder.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "support/UiTest.h"

#include <sstream>

namespace {

class CheatPanel : public testing::Test {
protected:
    void SetUp() override
    {
        AddAllCommands(commands, session);
        session.Start();
        Cheats::Install();
        commands.Run("enter");
        commands.Run("dismiss");
    }

    void TearDown() override { EXPECT_EQ(session.TakeErrors(), std::vector<std::string>{}); }

    // Members are destroyed in reverse order, so the commands go before the session, and the
    // session before the folder and the output that it was given.
    TemporaryFolder folder;
    std::ostringstream output;
    Session session{{.dataDir = folder.Path(),
                        .clockStart = DateTime::Parse("2027-01-04T09:00:00Z"),
                        .headless = true},
        folder.Path(), output};
    CommandTable commands;
};

TEST_F(CheatPanel, FillsTheWalletUpToItsLimitsAndGrantsEveryHero)
{
    PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    wallet.gold = 1000;
    // One below the limit, so that the grant would overflow if it were added without a cap.
    wallet.gacha_arti_ticket = std::numeric_limits<int>::max() - 1;
    Finger::Click(Finger::Reach("ZTEST/FullWallet"));
    EXPECT_EQ(wallet.gold, 500'001'000);
    EXPECT_EQ(wallet.gacha_arti_ticket, std::numeric_limits<int>::max());
    EXPECT_EQ(wallet.boxDict["box_item_4"], 500);

    Finger::Click(Finger::Reach("ZTEST/heroesButton"));
    // Heroes that are not shown must stay out of the player's possession even after the button
    // that grants them all.
    for (const auto& row : DataManager::GetDataEnumerable<CharacterListInformation>())
        EXPECT_EQ(PlayerUtil::GetPlayerCharacter().GetCharacterInformation(row.index) != nullptr,
            row.show == 1);

    // The first click turns the setting on and the second turns it off.
    for (const bool expected : {true, false}) {
        Finger::Click(Finger::Reach("ZTEST/rangeButton"));
        EXPECT_EQ(LocalCache::Instance().testAttackRange, expected);
    }
}

TEST_F(CheatPanel, ClaimsQuestsWhileHeld)
{
    // A reference, so it follows the record as quests are claimed, while first keeps the starting
    // value.
    const int& level = PlayerUtil::GetPlayerInformation().guide_quest_level;
    const int first = level;
    commands.Run("tap ZTEST/guideButton");
    EXPECT_EQ(level, first + 1);
    commands.Run("dismiss");
    // The tap has claimed one quest, and this hold claims four more, which makes first + 5.
    commands.Run("hold ZTEST/guideButton 0.55");
    session.Run(1);
    EXPECT_EQ(level, first + 5);
}

TEST_F(CheatPanel, TheLabelFollowsTheKills)
{
    const StageController& stage = StageManager::Instance().GetStageController();
    const int before = stage.GetCurrentEnemyClearCount();
    // The wait is bounded, and without a kill the test stops here, since the label would prove
    // nothing.
    ASSERT_TRUE(session.RunUntil([&] { return stage.GetCurrentEnemyClearCount() > before; }, 60));
    // The count is read anew, because more than one enemy may have fallen by then.
    EXPECT_EQ(Finger::Read("UIStage/enemyClearCountTMP"),
        Format("MonsterClearCount : {0}", stage.GetCurrentEnemyClearCount()));
}

} // namespace
