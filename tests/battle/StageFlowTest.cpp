/*
 * Follows a stage through its waves, its kill quota, its boss and the change to the next stage,
 * then reads the player's records, the settings and the field. Tables and records are changed
 * before Begin where the stage must start from them. Stage changes and restarts finish only after
 * a fade, so tests call WaitOutStageChange before looking at the result. Kills of dummies stand in
 * for the heroes' work and keep the counts exact.
 */
#include "battle/PlainBattle.h"
#include "battle/field/CameraController.h"
#include "engine/graphics/Camera.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"

class StageFlow : public PlainBattle {
protected:
    static int AutoBoss() { return Settings::Current().GetInt(StageController::AutoBossKey); }
};

TEST_F(StageFlow, APassSharesItsEnemiesAmongTheKindsAndStopsAtTheLimit)
{
    tables.Setting("max_enemy_num", "12")
        .Setting("stage_start_term", "0")
        .Set(E::Chart::Stage, "1", R"({"regen_time": 5.9, "regen_term": 0.1,
            "wave_1_enemy_id": [1003, 1004], "wave_2_enemy_id": [0], "wave_3_enemy_id": [0],
            "wave_4_enemy_id": [0], "wave_5_enemy_id": [1000], "wave_6_enemy_id": [0]})");
    Begin();
    world.Run(0.6);
    std::vector<std::string> names;
    for (const BaseEnemy* enemy : Field())
        names.push_back(enemy->GetObject().name);
    // An id of 0 brings no enemy, so only waves 1 and 5 show up. The first five names share out
    // wave 1's two kinds in pairs, 1003, 1003, 1004, 1004, 1003, and the last two come from wave
    // 5.
    EXPECT_EQ(names,
        (std::vector<std::string>{"1003_slime", "1003_slime", "1004_scorpion", "1004_scorpion",
            "1003_slime", "1000_rat_back", "1000_rat_back"}));
}

TEST_F(StageFlow, TheQuotaOpensTheBossAndItsDeathLeadsOnAndIsStored)
{
    tables.Set(E::Chart::Stage, "1", R"({"clear_value": 12})");
    Settings::Current().SetInt(StageController::AutoBossKey, 1);
    Begin();
    for (int kill = 0; kill < 12; ++kill) {
        // Checked before every kill, so a boss that came after 11 of the 12 would be caught.
        EXPECT_EQ(Stage().GetCurrentBoss(), nullptr);
        Kill(AddDummy(FarAway));
    }
    EXPECT_EQ(Player().offline_kill_by_minute, 12);
    ASSERT_NE(Stage().GetCurrentBoss(), nullptr);

    // One enemy is left standing on purpose: it gives the stage change something to clear, so the
    // check for an empty field means something.
    AddDummy(FarAway);
    Kill(*Stage().GetCurrentBoss());
    Stage().ReStartStage(); // as a party change does, while the screen darkens
    WaitOutStageChange();
    EXPECT_TRUE(Field().empty());
    EXPECT_TRUE(InGameManager::IsGamePlay());
    EXPECT_EQ(Stored<PlayerInformation>().playable_stage, 2);
    EXPECT_EQ(Stage().GetCurrentEnemyClearCount(), 0);
}

TEST_F(StageFlow, ARestartFailsTheBossAndKeepsTheRecordedQuota)
{
    // Twenty kills are already on record for stage 1, and the restart has to return to that count,
    // not to zero.
    Player().stage_clear_dict[1] = 20;
    Begin();
    Stage().SpawnBoss();
    bool ranInTheDark = false;
    // The callback runs during the change, once the field has been emptied. It writes to a local
    // by reference, which is still alive because the wait below stays in this scope.
    Stage().ReStartStage([&] { ranInTheDark = Field().empty(); });
    WaitOutStageChange();
    EXPECT_TRUE(ranInTheDark);
    EXPECT_EQ(AutoBoss(), 0);
    EXPECT_EQ(Player().playing_stage, 1);
    EXPECT_EQ(Stage().GetCurrentEnemyClearCount(), 20);
}

TEST_F(StageFlow, AMoveInTheMiddleOfABossFightLeavesNoBossBehind)
{
    Begin();
    Stage().SpawnBoss();
    // The boss is neither killed nor timed out here, so the move itself has to remove it.
    Stage().ChangeStage(2);
    WaitOutStageChange();
    EXPECT_EQ(Stage().GetCurrentBoss(), nullptr);
}

TEST_F(StageFlow, TheLastRowIsNeverEntered)
{
    // The table's last row is not played, so the last stage a player can reach is one before it.
    // Clearing that stage must leave the record there and let play go on.
    const int lastPlayed = DataManager::GetLastIndex<StageInformation>() - 1;
    Player().playing_stage = Player().playable_stage = lastPlayed;
    Begin();
    Stage().SpawnBoss();
    Kill(*Stage().GetCurrentBoss());
    WaitOutStageChange();
    EXPECT_EQ(Player().playable_stage, lastPlayed);
    EXPECT_TRUE(InGameManager::IsGamePlay());
}

TEST_F(StageFlow, DroppedGoldTakesTheBuffAndTheFigures)
{
    tables.Set(E::Chart::Stage_reward, "1", R"({"gold_amount": 1000, "gold_prob": 100})");
    Begin();
    PlayerUtil::GetPlayerTracking().adsBuffDict[E::AdsBuffType::StageGold] = {
        .remainTimeSeconds = 60, .value = 20};
    Player().figure_list.push_back(
        {.effect_type = E::FigureEffectType::get_gold, .effect_value = 5});
    const BigInt before = Wallet().gold;
    Kill(AddDummy(FarAway));
    // The buff's 20 and the figure's 5 are added before they apply: 1000 × 1.25 = 1250. Applied
    // one after the other they would give 1260.
    EXPECT_EQ(Wallet().gold - before, 1250);
    EXPECT_EQ(EnemyManager::Instance().rewardItemDict.at("gold").amount, 1250);
}

TEST_F(StageFlow, TheCameraMovesEvenWhileTheGameStandsStill)
{
    Begin();
    // Only the game's speed is stopped; the world still runs below, and the camera must reach its
    // end values all the same.
    InGameManager::SetGameSpeed(0);
    CameraController::Instance().CameraMove({0, -1}, 0.5f);
    CameraController::Instance().CameraZoom(false, 0.5f);
    world.Run(0.6);
    EXPECT_EQ(Camera::Main()->GetObject().Position().y, -7.5f);
    EXPECT_EQ(Camera::Main()->size, 15);
}
