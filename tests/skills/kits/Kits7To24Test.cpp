/*
 * Checks the skills of heroes 7 to 24 that have their own rules for aim, rounding and timing.
 * Tests set parameters, start a party, cast and then advance by frames, steps or seconds,
 * depending on how closely a moment has to be pinned down. Many expected totals combine one hit
 * with a number of ticks, and that number is the duration divided by the interval, rounded up or
 * down according to the skill.
 */
#include "core/system/GameState.h"
#include "support/SkillBattle.h"

using enum E::BuffType;

namespace {

class Kits7To24 : public SkillBattle {
protected:
    /// Runs frames until the enemy is first hurt.
    void AwaitHit(const BaseEnemy& enemy)
    {
        // The limit of 200 frames ends the wait if the skill never hits, so the caller's
        // expectation fails instead of the test hanging. Stopping at the first loss lets the
        // caller read that hit before later ticks add to it.
        for (int frame = 0; frame < 200 && Lost(enemy) == 0; ++frame)
            Frames(1);
    }
};

TEST_F(Kits7To24, Kit7FireWallStandsAcrossTheWayToTheFortress)
{
    SetParameters("enhance_7", R"({"range": 5, "duration": 3, "effect_amount": 7,
        "dot_damage": 50, "dot_damage_interval": 0.5, "dot_hit_count": 3})");
    BaseCharacter& candle = Start({"7"});
    Put({5, 0});
    CastEnhance(candle);
    // Added after the cast, to show that the wall burns whoever touches it and not just its
    // target: three hits of 50.
    const BaseEnemy& beside = Put({4.5f, 1.3f});
    const BaseEnemy& behind = Put({6, 0});
    world.Run(4);
    EXPECT_EQ(Lost(beside), 150);
    EXPECT_EQ(Lost(behind), 0);
}

TEST_F(Kits7To24, Kit12TarTicksFirstRoundsUpAndHoldsOnlyThoseInTheBlast)
{
    SetParameters(
        "12", R"({"range": 7, "bomb_delay": 0.5, "bomb_damage": 200, "bomb_damage_range": 1,
        "dot_duration": 2.5, "dot_damage_range": 3, "dot_damage_interval": 1, "dot_damage": 10})");
    BaseCharacter& hero = Start({"12"});
    const BaseEnemy& near = Put({4, 0});
    const BaseEnemy& far = Put({6.5f, 0});
    CastActive(hero);
    AwaitHit(near);
    // The blast of 200 and the first tick of 10 arrive together.
    EXPECT_EQ(Lost(near), 210);
    EXPECT_TRUE(near.CheckBuff(Holding));
    EXPECT_FALSE(far.CheckBuff(Holding));
    world.Run(5);
    // 2.5 from the blast: outside its radius of 1 but inside the tar's 3. It takes no bomb damage
    // and no hold, just the ticks, where 2.5 / 1 rounds up to 3.
    EXPECT_EQ(Lost(far), 30);
}

TEST_F(Kits7To24, Kit12BroadsideHitsOneCircleHoweverItScatters)
{
    SetParameters("enhance_12", R"({"range": 7, "damage": 10, "projectile_amount": 8,
        "damage_range": 2, "duration": 1, "dest_arrive_time": 0.2})");
    BaseCharacter& hero = Start({"12"});
    // Distances from the aim at {0, 4} are 0, 2 and 2.7. All eight shots count for the second
    // enemy, 8 * 10, and none for the third, wherever they appear to fall.
    const EnemyList foes = {Put({0, 4}), Put({-2, 4}), Put({2.7f, 4})};
    CastEnhance(hero);
    world.Run(2);
    EXPECT_EQ(Lost(*foes[1]), 80);
    EXPECT_EQ(Lost(*foes[2]), 0);
}

TEST_F(Kits7To24, AimingAtTheNearestWithNobodyInReachLeavesTheSkillReady)
{
    Start({"3"});
    for (const std::string id : {"12", "16", "20"}) {
        ChangeParty({id});
        BaseActiveSkill& skill = ActiveOf(HeroAt(0));
        // Reads the range from the skill's own data and steps 0.2 beyond it, so the test holds
        // when the table is retuned.
        Put({Json::Parse(skill.GetSkillData().skill_json).Get("range", 0.0f) + 0.2f, 0});
        CastActive(HeroAt(0));
        Frames(2);
        EXPECT_TRUE(skill.CanActive()) << id;
        EXPECT_FALSE(skill.GetActive()) << id;
        // Clears the field so that the next hero doesn't find this enemy.
        EnemyManager::Instance().ClearAllFieldEnemy();
    }
}

// The parameter is the stun chance in percent.
class Kit16RockSpikes : public Kits7To24, public testing::WithParamInterface<int> {};

TEST_P(Kit16RockSpikes, GrowAlongTheRowAndStunByTheirChance)
{
    // Braces are doubled because fmt reads a single pair as a placeholder; the one left single
    // takes the chance.
    SetParameters("16",
        fmt::format(R"({{"range": 5, "attack_amount": 3, "initial_damage": 200,
        "damage_interval": 100, "damage_delay": 0.1, "damage_range": 0.6, "damage_area_distance": 2,
        "stun_duration": 2, "stun_probability": {}}})",
            GetParam()));
    BaseCharacter& hero = Start({"16"});
    const BaseEnemy& first = Put({2.5f, 0});
    const Vec2 direction = (first.Center() - hero.Center()).Normalized();
    // Two gaps of 2 along the row, where the third spike rises. Damage grows by 100 a spike, so it
    // does 200 + 2 * 100 = 400.
    const BaseEnemy& third = Put(Vec2{2, -0.3f} + direction * 4);
    CastActive(hero);
    world.Run(0.5);
    EXPECT_EQ(Lost(first), 200);
    EXPECT_EQ(Lost(third), 400);
    EXPECT_EQ(first.CheckBuff(Stun), GetParam() == 100);
    EXPECT_EQ(third.CheckBuff(Stun), GetParam() == 100);
}

// Chances of 0 and 100 take luck out of the result.
INSTANTIATE_TEST_SUITE_P(StunChance, Kit16RockSpikes, testing::Values(0, 100));

TEST_F(Kits7To24, Kit17CarnivalHurriesOnlyEntrantsAndAStageMoveEndsIt)
{
    SetParameters("17", R"({"range": 5, "duration": 3, "buff_inc_move_speed_value": 30})");
    BaseCharacter& hero = Start({"17"});
    const BaseEnemy& inside = Put({4, 0});
    CastActive(hero);
    // Steps into the area after it has opened, unlike the enemy above, and is therefore the one
    // that gets hurried.
    BaseEnemy& entrant = Put({-4, 0});
    Steps(2);
    EXPECT_FALSE(inside.CheckBuff(Inc_MoveSpeed));
    EXPECT_EQ(entrant.GetBuffValue(Inc_MoveSpeed), 30);
    entrant.GetObject().Teleport({-8, 0});
    Steps(2);
    EXPECT_FALSE(entrant.CheckBuff(Inc_MoveSpeed));

    EnemyManager::Instance().ClearAllFieldEnemy();
    // Far fewer than the 3 seconds have passed, so if the newcomer isn't hurried, the stage move
    // ended the area and not its duration.
    Stage().MoveToStage(2);
    InGameManager::SetGamePlay(true);
    const BaseEnemy& newcomer = Put({4, 0});
    Steps(2);
    EXPECT_FALSE(newcomer.CheckBuff(Inc_MoveSpeed));
}

TEST_F(Kits7To24, Kit17DanceFloorOpensAfterHalfASecondAndRoundsDown)
{
    // 3 / 0.7 = 4.3 beats, rounded down to 4, for a total of 40.
    SetParameters("enhance_17",
        R"({"range": 6, "life_time": 3, "damage_range": 2, "damage_interval": 0.7, "damage": 10})");
    BaseCharacter& hero = Start({"17"});
    const BaseEnemy& dancer = Put({4, 0});
    CastEnhance(hero);
    // 23 steps of 0.02 are 0.46 seconds, just short of the half-second opening; three more pass
    // it.
    Steps(23);
    EXPECT_EQ(Lost(dancer), 0);
    Steps(3);
    EXPECT_EQ(Lost(dancer), 10);
    world.Run(5);
    EXPECT_EQ(Lost(dancer), 40);
}

TEST_F(Kits7To24, Kit18SporesWaitFirstAndRoundUp)
{
    SetParameters("18",
        R"({"range": 7, "damage": 150, "damage_range": 2, "duration": 2.5, "dot_interval": 1, "dot_damage": 10})");
    BaseCharacter& hero = Start({"18"});
    const BaseEnemy& enemy = Put({4, 0});
    CastActive(hero);
    AwaitHit(enemy);
    // No tick comes with the landing, so the first hit is exactly 150. Later 2.5 / 1 rounds up to
    // three ticks, giving 180.
    EXPECT_EQ(Lost(enemy), 150);
    world.Run(5);
    EXPECT_EQ(Lost(enemy), 180);
}

TEST_F(Kits7To24, Kit18TrapSpringsOnceUnderTwoEnemies)
{
    SetParameters(
        "enhance_18", R"({"range": 6, "mushroom_amount": 1, "damage": 200, "damage_range": 2,
        "dot_duration": 1, "dot_interval": 0.5, "dot_damage": 10})");
    BaseCharacter& hero = Start({"18"});
    const EnemyList pair = {Put({4, 0}), Put({4.8f, 0})};
    CastEnhance(hero);
    Steps(3);
    EXPECT_EQ(Live("Enhance_18_Marking").size(), 2u);
    world.Run(3);
    // One trap touched by two enemies goes off once: 200 plus two ticks of 10 each, with no second
    // blast.
    EXPECT_EQ(Lost(*pair[0]), 220);
    EXPECT_EQ(Lost(*pair[1]), 220);
}

TEST_F(Kits7To24, Kit18TrapsKeepOffTheFortressEvenAtAShortRange)
{
    SetParameters("enhance_18", R"({"range": 2.5, "mushroom_amount": 2.5})");
    BaseCharacter& hero = Start({"18"});
    const BaseEnemy& enemy = Put({2.6f, 0});
    CastEnhance(hero);
    const auto traps = Live("Enhance_18_Effect");
    // An amount of 2.5 rounds up to 3. The assertion stops the test here, since the loop below
    // would pass on an empty list.
    ASSERT_EQ(traps.size(), 3u);
    // A trap lies either under the enemy or 3 from the fortress, even though the range is just
    // 2.5.
    for (const Object* trap : traps)
        EXPECT_TRUE(trap->Position() == enemy.Position() ||
            std::abs(trap->Position().Length() - 3) < 0.01f);
}

TEST_F(Kits7To24, Kit18UntouchedTrapsDoNotPileUp)
{
    SetParameters("enhance_18", R"({"range": 6, "mushroom_amount": 500})");
    BaseCharacter& hero = Start({"18"});
    Put({4, 0});
    CastEnhance(hero);
    // Of the 500 asked for, no more than 60 lie on the field at once.
    EXPECT_EQ(Live("Enhance_18_Effect").size(), 60u);
}

TEST_F(Kits7To24, Kit19OnlyTheFirstArrowOfEachCastDoesFullDamage)
{
    SetParameters("19", R"({"range": 7, "damage": 100, "second_damage": 10, "shot_amount": 3,
        "projectile_amount": 1, "shot_delay": 0.1, "attack_range": 2})");
    BaseCharacter& hero = Start({"19"});
    const BaseEnemy& enemy = Put({5, 0});
    // 100 + 10 + 10 = 120 per cast. The second total of 240 shows that the full first arrow comes
    // back with a new cast.
    for (const int total : {120, 240}) {
        CastActive(hero);
        world.Run(2);
        EXPECT_EQ(Lost(enemy), total);
    }
}

TEST_F(Kits7To24, Kit19ArrowRainStrikesOnceAtItsEndWhereItBegan)
{
    SetParameters("enhance_19", R"({"range": 6, "damage": 280, "damage_range": 2})");
    BaseCharacter& hero = Start({"19"});
    BaseEnemy& runaway = Put({4, 0});
    CastEnhance(hero);
    // The target flees and another enemy enters the circle before the strike, which must hit those
    // present at the end and at the original spot.
    runaway.GetObject().Teleport({-4, 0});
    const BaseEnemy& latecomer = Put({5, 0});
    world.Run(0.7);
    EXPECT_EQ(Lost(latecomer), 0);
    world.Run(0.3);
    EXPECT_EQ(Lost(latecomer), 280);
    EXPECT_EQ(Lost(runaway), 0);
}

TEST_F(Kits7To24, Kit20CometGrowsThroughEveryStepAndHitsOnce)
{
    SetParameters("20",
        R"({"range": 5, "damage": 400, "resize_ratio": 0.5, "projectile_max_distance": 8, "resize_amount": 4})");
    BaseCharacter& hero = Start({"20"});
    const BaseEnemy& enemy = Put({4, 0});
    CastActive(hero);
    std::set<float> scales;
    // Samples the scale each frame until the comet is gone. The set drops repeats, and steps of
    // 0.5 are exact in binary, so comparing floats for equality works here.
    for (; !Live("Active_20_Effect").empty(); Frames(1))
        scales.insert(Live("Active_20_Effect")[0]->LocalScale().x);
    EXPECT_EQ(scales, (std::set{1.0f, 1.5f, 2.0f, 2.5f}));
    EXPECT_EQ(Lost(enemy), 400);
}

TEST_F(Kits7To24, Kit21PhoenixPassesFromBelowAndLeavesABurn)
{
    SetParameters("21",
        R"({"range": 8, "damage": 250, "damage_y_radius": 6, "dot_duration": 2, "dot_interval": 0.5, "dot_damage": 10})");
    BaseCharacter& hero = Start({"21"});
    // The bird comes from below, so the enemy at y = -4 is hit first. The one at y = 8 is beyond
    // the radius of 6. 2 / 0.5 gives four burns: 250 + 40 = 290.
    const EnemyList foes = {Put({4, -4}), Put({-4, 4}), Put({0, 8})};
    CastActive(hero);
    AwaitHit(*foes[0]);
    EXPECT_EQ(Lost(*foes[1]), 0);
    world.Run(5);
    EXPECT_EQ(Lost(*foes[0]), 290);
    EXPECT_EQ(Lost(*foes[1]), 290);
    EXPECT_EQ(Lost(*foes[2]), 0);
}

TEST_F(Kits7To24, Kit22SecondRamSetsOutWhenTheFirstArrives)
{
    SetParameters("22", R"({"range": 6, "damage": 300, "move_speed": 15, "nuckback_value": 0.4})");
    BaseCharacter& hero = Start({"22"});
    // The first two are both about 4.7 away and the third is 5 away, so the two rams leave the
    // third alone.
    const EnemyList foes = {Put({-2.5f, 4}), Put({2.5f, 4}), Put({5, 0})};
    CastActive(hero);
    world.Run(1.4);
    EXPECT_EQ(Lost(*foes[0]), 300);
    EXPECT_EQ(Lost(*foes[1]), 0);
    world.Run(1.5);
    EXPECT_EQ(Lost(*foes[1]), 300);
    EXPECT_EQ(Lost(*foes[2]), 0);
}

TEST_F(Kits7To24, Kit23LightningIgnoresTheGameSpeed)
{
    SetParameters("23",
        R"({"range": 6, "damage": 100, "damage_range": 1, "shot_amount": 3, "shot_delay": 0.5})");
    BaseCharacter& hero = Start({"23"});
    const BaseEnemy& enemy = Put({4, 0});
    GameState::SetGameSpeed(2);
    CastActive(hero);
    // With 0.5 seconds between bolts, two have struck by 0.8. If doubled speed applied, the third
    // would be due at 0.5 and the total would be 300.
    world.Run(0.8);
    EXPECT_EQ(Lost(enemy), 200);
}

TEST_F(Kits7To24, Kit23StormCloudsCrossAndEndInTheLowerCorners)
{
    SetParameters(
        "enhance_23", R"({"range": 5, "damage": 100, "area_width": 5, "area_height": 4})");
    BaseCharacter& hero = Start({"23"});
    // The first stands where both clouds pass and loses 200, the second in one lower corner loses
    // 100, and the third between the corners is missed.
    const EnemyList foes = {Put({0, 3}), Put({-4.5f, -4}), Put({0, -5})};
    CastEnhance(hero);
    world.Run(1.5);
    EXPECT_EQ(Lost(*foes[0]), 200);
    EXPECT_EQ(Lost(*foes[1]), 100);
    EXPECT_EQ(Lost(*foes[2]), 0);
    EXPECT_TRUE(Live("Enhance_23_Effect").empty());
}

TEST_F(Kits7To24, Kit24FireworksPreferTheBossAndElseTheFarthest)
{
    SetParameters("24", R"({"range": 7, "damage": 100, "projectile_amount": 2, "aim_duration": 0.1,
        "shot_duration": 0.1, "damage_range": 0.5, "second_damage": 50})");
    BaseCharacter& hero = Start({"24"});
    const EnemyList foes = {Put({3, 0}), Put({-6, 0}), Put({6, 0})};
    CastActive(hero);
    world.Run(4);
    // Both are 6 away, so either may be chosen; the sum doesn't depend on how the tie falls.
    const BigInt lostByFarthest = Lost(*foes[1]) + Lost(*foes[2]);
    EXPECT_GE(lostByFarthest, 150);

    const BaseEnemy& boss = PutBoss({0, 4});
    CastActive(hero);
    world.Run(4);
    EXPECT_EQ(Lost(boss), 150);
    EXPECT_EQ(Lost(*foes[0]), 0);
    // Unchanged by the second cast: the boss draws all the fire although it is nearer, at 4.
    EXPECT_EQ(Lost(*foes[1]) + Lost(*foes[2]), lostByFarthest);
}

TEST_F(Kits7To24, Kit24PinwheelPullsOneCircleAndBurnsAnother)
{
    SetParameters("enhance_24", R"({"range": 4, "damage": 200, "damage_range": 4,
        "additive_damage_range": 2, "additive_damage": 10, "stun_duration": 1, "dot_interval": 0.5})");
    BaseCharacter& hero = Start({"24"});
    const EnemyList foes = {Put({3.5f, 0}), Put({7, 0})};
    CastEnhance(hero);
    world.Run(4);
    // 200 plus 1 / 0.5 = 2 burns of 10.
    EXPECT_EQ(Lost(*foes[0]), 220);
    // Within the pull's wider circle but outside the burn's, even after being drawn from 7 to 6.
    EXPECT_EQ(Lost(*foes[1]), 200);
    EXPECT_NEAR(foes[1]->Position().x, 6, 0.1);
}

} // namespace
