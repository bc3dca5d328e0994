/*
 * Fights battles in the balance sandbox with no window and checks its waves, boss timer, enemy and
 * hero figures, artifacts, fortress and overlay texts. A test starts a game with Open, lets it
 * play with Run, and then reads the live objects through the static accessors or the screen
 * through Finger. The accessors reach into singletons of the running game, so they are of use only
 * after Open, and a reference taken from them must not be kept across the next Open. Captured log
 * lines are the evidence for events and for skipped rows.
 */
#include "app/Application.h"
#include "battle/fortress/Fortress.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/EnemyManager.h"
#include "battle/managers/InGameManager.h"
#include "battle/popups/UIVictoryPopup.h"
#include "devtools/sandbox/TestCharacter.h"
#include "devtools/sandbox/TestEnemy.h"
#include "devtools/sandbox/TestSceneController.h"
#include "devtools/sandbox/TestStage.h"
#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/scene/DataReader.h"
#include "player/PlayerUtil.h"
#include "player/rules/EquipUtility.h"
#include "support/UiTest.h"

namespace {

class BalanceSandbox : public testing::Test {
protected:
    /// Opens the shipped file with these keys replaced, at its top and in its "stage".
    void Open(std::string_view top = "{}", std::string_view stageKeys = "{}")
    {
        // A key given by a test replaces the whole value and is not merged with it, so a "roster"
        // in a test drops the shipped roster altogether.
        const auto layOver = [](Json base, const Json& keys) {
            for (const auto& [key, value] : keys.AsObject())
                base.Set(key, value);
            return base;
        };
        game.reset();
        // The boot function refers to the parameters and to layOver, so it may run only while Open
        // is still running.
        game.emplace(ApplicationOptions{
            .dataDir = folder.Path(), .headless = true, .customBoot = [&] {
                Json file = layOver(Json::Parse(Assets::Read("Sandbox.json")), Json::Parse(top));
                // The stage is laid over on its own. Given as a top-level key it would replace the
                // whole object and lose the shipped stage settings that the test did not name.
                file.Set("stage", layOver(file.At("stage"), Json::Parse(stageKeys)));
                TestSceneController::Boot({file, "test"});
            }});
    }

    void Run(double seconds) { game->GetWorld().Run(seconds); }
    int Logged(std::string_view text) const
    {
        // Counts lines, not occurrences, and over the whole test: a second Open adds to the same
        // list.
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    static TestStage& Stage() { return BaseScene::GetScene<TestSceneController>()->GetStage(); }
    static Fortress& Keep() { return InGameManager::Instance().GetFortress(); }
    static auto& Party() { return CharacterManager::Instance().GetCharacterList(); }
    static auto& Field() { return EnemyManager::Instance().GetFieldEnemys(); }
    // Hits for 10^30 and returns the damage that was counted, which lets a caller tell a killing
    // blow from a hit on an enemy already dead.
    static BigInt Kill(BaseEnemy& enemy)
    {
        return enemy.RecieveDamage({.attack = BigInt::Pow(10, 30)}, 0, false);
    }

    static constexpr const char* NoHeroes = R"({"characters": []})";
    std::vector<std::string> lines;
    // Declared after the lines that it fills and before the game, so it hears the game from boot
    // to shutdown and never writes to a list that is gone.
    Log::Listener listener{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
    // The count is static and may hold errors from earlier tests, so tests compare with this start
    // value and not with zero.
    const int errorsBefore = Log::ErrorCount();
    TemporaryFolder folder;
    std::optional<Application> game;
};

TEST_F(BalanceSandbox, TheShippedFileIsFoughtToAVictoryWithNoPlayer)
{
    Open();
    Run(20);
    Finger::Press(Key::B);
    Finger::Press(Key::Tab);
    Run(0.1);
    EXPECT_TRUE(Finger::Read("SandboxOverlay/bossText").starts_with("Boss : "));
    EXPECT_TRUE(Finger::Sees("SandboxOverlay/heroText"));
    // Ends as soon as the boss is gone, and after 120 game seconds at the latest, so a party that
    // cannot win makes the test fail instead of hang.
    for (int second = 0; second < 120 && Stage().GetCurrentBoss(); ++second)
        Run(1);

    EXPECT_TRUE(UIManager::Instance().FindPopup<UIVictoryPopup>());
    EXPECT_EQ(Logged("Boss Clear!"), 1);
    EXPECT_EQ(Logged("Check : "), 1);
    game->Quit();
    EXPECT_FALSE(PlayerUtil::IsLoaded());
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

TEST_F(BalanceSandbox, EveryHeroFightsThere)
{
    Open();
    std::vector<Json> parties;
    // Cuts the table into parties that fit the slots: each time count reaches a multiple of
    // SlotCount a new party begins, and the last may be smaller. With six slots, 14 heroes would
    // make parties of 6, 6 and 2. The rows are read here, before the next Open replaces the game.
    for (int count = 0;
        const auto& row : DataManager::GetDataEnumerable<CharacterListInformation>()) {
        if (count++ % CharacterManager::SlotCount == 0)
            parties.emplace_back(Json::Array{});
        parties.back().Add(Json::Object{{"index", row.index}, {"grade", 5}});
    }
    for (const Json& party : parties) {
        Open(
            Json(Json::Object{{"characters", party}}).Dump(), R"({"enemy_regen_term": 0, "roster": [
            {"index": 1003, "level": 9000, "waves": [1]}, {"index": 2000, "level": 9000}]})");
        // A hero who cannot be made is skipped, and the fight would then pass without testing that
        // hero.
        ASSERT_EQ(Party().size(), party.AsArray().size());
        Run(0.5);
        Stage().SpawnBoss();
        Run(40);
        EXPECT_EQ(Log::ErrorCount(), errorsBefore) << party;
    }
}

TEST_F(BalanceSandbox, AWaveSharesItsCountAmongItsNamesAndLeavesOutTheBoss)
{
    Open(NoHeroes, R"({"regen_time": 10, "enemy_regen_term": 2, "roster": [
        {"index": 1000, "waves": [2]}, {"index": 2000, "waves": [2]},
        {"index": 1003, "waves": [2]}, {"index": 1004, "waves": [2]}]})");
    // The term is 2 seconds, so the field is still empty at 1.9 and holds the wave at 2.9.
    Run(1.9);
    EXPECT_TRUE(Field().empty());
    Run(1);
    std::string order;
    for (const BaseEnemy* enemy : Field())
        order += enemy->GetEnemyData().index.back();
    // Ten enemies go to three names, since 2000 is the boss and is left out. Each name gets three
    // in roster order, and the one left over goes to the first name again: 000, 333, 444, 0.
    EXPECT_EQ(order, "0003334440");

    Open(NoHeroes, R"({"regen_time": 200, "enemy_regen_term": 0})");
    Run(1);
    EXPECT_TRUE(Field().empty());
}

TEST_F(BalanceSandbox, OnlyTheBossesOwnDeathStopsItsTimer)
{
    Open(NoHeroes, R"({"IsDungeonBoss": true, "enemy_regen_term": 1})");
    BaseEnemy& minion = *Stage().CreateEnemy("1003_slime", 1);
    Finger::Press(Key::B);
    BaseEnemy& boss = *Stage().GetCurrentBoss();
    EXPECT_EQ(boss.Position(), Vec2(0, 11.75f));

    Kill(minion);
    Finger::Press(Key::B);
    Run(2.5);
    // The field holds the boss alone: the dead minion has left, the second press of B made no
    // second boss, and no wave joined although the term is one second.
    EXPECT_EQ(Field(), std::vector{&boss});
    EXPECT_EQ(Finger::Read("SandboxOverlay/timerText"), "Boss seconds : 2");

    EXPECT_GT(Kill(boss), 0);
    EXPECT_EQ(Kill(boss), 0);
    EXPECT_EQ(Logged("Boss Clear!"), 1);
    Run(6);
    // The second under way when the boss fell is still counted, so the 2 shown at 2.5 seconds
    // becomes 3, and then stands still for the rest of the six seconds.
    EXPECT_EQ(Stage().GetBossSeconds(), 3);
    EXPECT_TRUE(Field().empty());

    Finger::Press(Key::B);
    Run(1.5);
    // The timer goes on from where it stopped: 3 from the first boss and 1 whole second of this
    // one.
    EXPECT_EQ(Stage().GetBossSeconds(), 4);
}

TEST_F(BalanceSandbox, WhatIsMissingIsLoggedAndSkippedButATypoIsRefused)
{
    Open(R"({"characters": [{"index": 999}, {"index": 3, "diceIndexList": ["lost"]}],
             "adsBuff": {"skill": 777}})",
        R"({"spawnBoundArray": [{"center": [8, 0]}], "roster": [
            {"index": 555}, {"index": 1003}, {"index": 1003, "prefabName": "ghost"}]})");
    // Hero 999 has no row and is left out, while hero 3 joins although its dice row is missing.
    EXPECT_EQ(Party().size(), 1U);
    // Spawn areas are counted from one. With a single area, 0 and 2 are refused and 1 works.
    EXPECT_FALSE(Stage().CreateEnemy("1003_slime", 0));
    EXPECT_FALSE(Stage().CreateEnemy("1003_slime", 2));
    EXPECT_FALSE(Stage().CreateEnemy("stranger", 1));
    EXPECT_FALSE(Stage().CreateEnemy("ghost", 1));
    Stage().SpawnBoss();
    EXPECT_TRUE(Stage().CreateEnemy("1003_slime", 1));
    for (const char* line : {"row 999", "row lost", "row 777", "row 555", "WaveBound is 0 less",
             "spawn area 2", "no stranger", "enemy template ghost", "no boss"})
        EXPECT_EQ(Logged(line), 1) << line;

    // An unknown key is an error that leaves Open as an exception, unlike a row that cannot be
    // found, which costs only a log line.
    EXPECT_THROW(Open(R"({"characters": [{"index": 3, "levle": 9}]})"), AssetError);
}

TEST_F(BalanceSandbox, EnemiesTakeTheRostersBalanceAndSaturate)
{
    Open(NoHeroes, R"({"roster": [{"index": 1003, "balance_hp": 150.9}]})");
    EnemyInformation row = DataManager::Require<EnemyInformation>(1003);
    TestEnemy& enemy = *Stage().CreateEnemy("1003_slime", 3);
    // The balance is a percentage whose fraction is dropped, so 150.9 counts as 150: health of
    // 1000 becomes 1500, not 1509.
    EXPECT_EQ(enemy.Hp(), row.hp + row.hp / 2);
    EXPECT_EQ(enemy.Stat().attack, row.atk);
    EXPECT_LT(enemy.GetObject().LocalScale().x, 0);

    row.atk = BigInt::Pow(2, 40);
    enemy.SetStat(row);
    // 2^40 does not fit an int. It stops at the largest one, where plain truncation to 32 bits
    // would give 0.
    EXPECT_EQ(enemy.GetEnemyData().atk, std::numeric_limits<int>::max());
}

TEST_F(BalanceSandbox, AHerosStatsAreTheSumOfItsBreakdown)
{
    Open(R"({"characters": [{"index": 27, "level": 11, "grade": 7, "equipIndexList": [
        {"equipIndex": "equip_ranged_glove_rare", "level": 5},
        {"equipIndex": "equip_ranged_glove_legend", "level": 9}]}]})");
    auto& hero = dynamic_cast<TestMarin&>(*Party().at(0));
    const CharacterListInformation& row = hero.GetCharacterData();
    const DebugClass& parts = hero.debugClass;

    // Two gloves are listed, and only the first counts: the legendary one of level 9 adds nothing.
    EXPECT_EQ(parts.equip_glove_atk,
        Equip::Utility::GetEquipStatValue(5, E::EquipType::glove, E::Rarity::rare));
    // Level 1 is the base, so level 11 brings ten steps, and the sum loses its fraction.
    EXPECT_EQ(parts.level_atk, std::trunc(row.atk_delta * 10));
    EXPECT_EQ(parts.passive_crit_damage, 0);
    EXPECT_GT(parts.passive_skill_damage, 0);
    EXPECT_FLOAT_EQ(
        parts.ads_skill_damage, DataManager::Require<AdsBuffInformation>(1).skill_dmg / 10000);
    // Flat parts are added up first, and the rates are then added to each other, not compounded. A
    // flat 1000 with rates of 0.2, 0.5 and 0.1 gives 1800, where compounding would give 1980.
    const float flat = (row.atk + parts.grade_atk).ToFloat() + parts.level_atk + parts.common_atk;
    EXPECT_NEAR(hero.Stat().attack.ToFloat(),
        flat * (1 + parts.equip_glove_atk + parts.ads_atk + parts.arti_atk), 1.5);
    EXPECT_FLOAT_EQ(hero.Stat().critical_chance,
        2 * (row.crit_chance + parts.common_critChance) + parts.arti_crit_chance);

    // A copy, because the buffs below change what Stat returns.
    const S::StatInfo plain = hero.Stat();
    const BigInt power = hero.GetCombatPower();
    hero.AddBuff(E::BuffType::Inc_Attack, hero, 5, 100);
    hero.AddBuff(E::BuffType::Inc_Critical_Damage, hero, 5, 100);
    // A buff of 100 means 100 percent more, hence the double attack. Combat power is worked out
    // without buffs and must stay as it was.
    EXPECT_EQ(hero.Stat().attack, plain.attack * 2);
    EXPECT_EQ(hero.Stat().critical_damage, plain.critical_damage);
    EXPECT_EQ(hero.GetCombatPower(), power);
}

TEST_F(BalanceSandbox, ArtifactsCountByRarityAndDiceAreRolledAnew)
{
    Open();
    const auto& row = DataManager::Require<ArtiListInformation>("arti_whetstone");
    // Without a level the artifact gives nothing, not even its base value. At level 3 it gives the
    // base and three steps.
    EXPECT_EQ(TestArti{}.GetStat(row.job, row.stat_type), 0);
    EXPECT_FLOAT_EQ(TestArti{.normal_level = 3}.GetStat(row.job, row.stat_type),
        row.stat_value + row.stat_delta * 3);

    const auto& hero = dynamic_cast<TestCharacter&>(*Party().at(0));
    // Each call rolls again, so code that needs the same roll twice has to keep the first result.
    EXPECT_NE(hero.GetDiceStat(E::DiceStatType::atk), hero.GetDiceStat(E::DiceStatType::atk));
    EXPECT_EQ(hero.GetDiceStat(E::DiceStatType::hp), 0);
    EXPECT_EQ(CharacterManager::Instance().GetNearCharacter(hero, true), Party().back());
}

TEST_F(BalanceSandbox, TheFortressSumsItsHeroesAndNeverFalls)
{
    Open();
    EXPECT_EQ(Keep().Hp(), CharacterManager::Instance().GetCharacterTotalHp());
    const BigInt damage = Keep().RecieveDamage({.attack = 500}, 0, false);
    Keep().RefreshStat();
    // A refresh works out the health anew but must not heal: the damage already taken stays
    // subtracted.
    EXPECT_EQ(Keep().Hp(), Keep().MaxHp() - damage);

    Keep().RecieveDamage({.attack = BigInt::Pow(10, 30)}, 0, false);
    Run(0.1);
    EXPECT_EQ(Finger::Read("SandboxOverlay/fortressText"), "Fortress : 0");
    EXPECT_TRUE(InGameManager::IsGamePlay());
}

TEST_F(BalanceSandbox, TheDelayButtonsWaitSideBySide)
{
    Open();
    lines.clear();
    Finger::Click(Finger::Reach("MathTest/Test"));
    Finger::Click(Finger::Reach("MathTest/Test2"));
    Run(1.1);
    // Both waits start before either ends. If the second click had to wait for the first, the
    // lines would alternate between Start and End.
    EXPECT_EQ(lines, (std::vector<std::string>{"Start", "Start", "End", "End"}));
}

} // namespace
