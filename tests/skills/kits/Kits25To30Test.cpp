/*
 * Runs the active and enhanced skills of heroes 25 to 30 in a simulated battle and compares the
 * outcome with numbers worked out from the parameters each test sets. Timing is probed by stopping
 * shortly before and shortly after an expected moment, so the run lengths depend on the durations
 * in the JSON and must change along with them. Positions work the same way, with enemies set just
 * inside or just outside a radius.
 */
#include "battle/BattleEvents.h"
#include "support/SkillBattle.h"

using enum E::BuffType;

namespace {

// Adds a plain strike on the fortress to the shared fixture, for skills that change how it takes
// damage.
class Kits25To30 : public SkillBattle {
protected:
    static void StrikeKeep(const BigInt& attack)
    {
        // The attack value is the one part of the hit that a test chooses; the remaining arguments
        // stay fixed.
        Keep().RecieveDamage({.attack = attack}, 0, false);
    }
};

TEST_F(Kits25To30, Kit25ShockWavePushesOutwardAndItsBarrierIsAShareOfEachHit)
{
    SetParameters("25", R"({"range": 5, "damage": 200, "damage_range": 6, "nuckback_value": 1,
        "barrior_duration": 2, "barrior_value": 100})");
    BaseCharacter& golem = Start({"25"});
    const BaseEnemy& near = Put({-4, 0});
    const BaseEnemy& far = Put({7, 0});
    CastActive(golem);
    StrikeKeep(500);
    // The full 500 is taken up by the 100 percent barrier, which must already stand right after
    // the cast.
    EXPECT_EQ(Keep().TotalDamaged(), 0);

    world.Run(2.1);
    EXPECT_EQ(Lost(near), 200);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_NEAR(near.Position().x, -5, 0.05f);
    StrikeKeep(500);
    EXPECT_GT(Keep().TotalDamaged(), 0);
}

TEST_F(Kits25To30, Kit25RuneCircleHoldsThoseInsideUntilTheyLeaveOrTheLastCircleEnds)
{
    SetParameters("enhance_25", R"({"range": 4, "damage": 60, "life_time": 2,
        "buff_dec_move_speed_value": 20, "buff_dec_boss_damage_value": 30})");
    BaseCharacter& golem = Start({"25"});
    BaseEnemy& leaver = Put({3, 0});
    const BaseEnemy& boss = PutBoss({-3.5f, 0});
    CastEnhance(golem);
    Steps(2);
    EXPECT_EQ(leaver.GetBuffValue(Dec_MoveSpeed), 20);
    EXPECT_FALSE(leaver.CheckBuff(Dec_Damage));
    EXPECT_EQ(boss.GetBuffValue(Dec_Damage), 30);

    // Moves the enemy out of the circle of radius 4 while it is still burning, so the slow has to
    // end by leaving and not by time.
    leaver.GetObject().Teleport({8, 0});
    world.Run(1);
    EXPECT_FALSE(leaver.CheckBuff(Dec_MoveSpeed));
    CastEnhance(golem);
    world.Run(1.5);
    // About 2.5 seconds after the first cast its circle is gone, and the slow survives through the
    // second one alone. It must not be removed by the first circle's end.
    EXPECT_TRUE(boss.CheckBuff(Dec_MoveSpeed));
    world.Run(0.7);
    EXPECT_FALSE(boss.CheckBuff(Dec_MoveSpeed));
    EXPECT_FALSE(boss.CheckBuff(Dec_Damage));
}

TEST_F(Kits25To30, Kit26BarrelRollsOverTheNearAndStunsOnlyAtItsEnd)
{
    SetParameters("26", R"({"range": 8, "dest_time": 2, "damage": 100, "damage_range": 2,
        "bomb_damage": 300, "stun_duration": 1.5})");
    BaseCharacter& bear = Start({"26"});
    const BaseEnemy& near = Put({3.5f, 0});
    CastActive(bear);
    // Reuses the direction from the muzzle through the near enemy, so both stand on one path
    // whatever the muzzle's offset.
    const BaseEnemy& far = Put((near.Center() - bear.GetMuzzle()).Normalized() * 9.9f);
    world.Run(1.9);
    EXPECT_EQ(Lost(far), 0);
    world.Run(0.2);
    // Exactly 100: being rolled over counts once, and the bomb at the end is too far away to add
    // its 300 or its stun.
    EXPECT_EQ(Lost(near), 100);
    EXPECT_FALSE(near.CheckBuff(Stun));
    EXPECT_EQ(Lost(far), 300);
    EXPECT_TRUE(far.CheckBuff(Stun));
}

TEST_F(Kits25To30, Kit26HoneyHealsOnArrivalAndRoundsItsTicksDown)
{
    SetParameters("enhance_26",
        R"({"recovery_duration": 1.4, "recovery_interval": 0.5, "recovery_value": 10})");
    tables.Set(E::Chart::Char_list, "26", R"({"hp": 1000})");
    BaseCharacter& bear = Start({"26"});
    Put({9, 0});
    WoundKeep(0.5f);
    const BigInt wounded = Keep().Hp();
    CastEnhance(bear);
    world.Run(1);
    // One tick of 100 (10 percent of 1000 hp) has landed within the first second. The second
    // brings 200, and no third follows, since 2.8 ticks round down.
    EXPECT_EQ(Keep().Hp() - wounded, 100);
    world.Run(3);
    EXPECT_EQ(Keep().Hp() - wounded, 200);
}

TEST_F(Kits25To30, Kit27DepthChargeBurstsWhereTheBossStood)
{
    SetParameters("27", R"({"range": 6, "damage": 300, "damage_range": 2, "dot_duration": 1.2,
        "dot_interval": 0.5, "dot_damage": 30})");
    BaseCharacter& captain = Start({"27"});
    // Closer than the boss, yet it must stay unhurt: the charge prefers the boss to the nearest
    // enemy.
    const BaseEnemy& nearer = Put({-3, 0});
    BaseEnemy& boss = PutBoss({5, 0});
    CastActive(captain);
    boss.GetObject().Teleport({0, 8});
    const BaseEnemy& unlucky = Put({5, 0});
    world.Run(0.9);
    // Checks that the charge is still on its way, with the skill active and no damage done yet.
    EXPECT_EQ(Lost(unlucky), 0);
    EXPECT_TRUE(ActiveOf(captain).GetActive());

    world.Run(3);
    // The burst does 300, then 1.2 / 0.5 rounds up to three ticks of 30.
    EXPECT_EQ(Lost(unlucky), 300 + 3 * 30);
    EXPECT_TRUE(unlucky.CheckBuff(Marin_Marking));
    EXPECT_EQ(Lost(boss), 0);
    EXPECT_EQ(Lost(nearer), 0);
}

TEST_F(Kits25To30, Kit27HarpoonsFinishTheMarkedBeforeTheNearest)
{
    SetParameters("enhance_27", R"({"range": 6, "damage": 50, "marking_damage": 100,
        "shot_amount": 5, "shot_delay": 0.4})");
    BaseCharacter& captain = Start({"27"});
    const BaseEnemy& nearest = Put({-3, 0});
    const BaseEnemy& other = Put({0, 4});
    // Farther off than both others, so it is the mark that draws the first harpoons. Two hits of
    // 150 use up its 300 hp, and the other three go to the nearest.
    Put({5, 0}, 300).AddBuff(Marin_Marking, captain, 100, 0);
    CastEnhance(captain);
    world.Run(3);
    EXPECT_EQ(Lost(nearest), 3 * 50);
    EXPECT_EQ(Lost(other), 0);
}

TEST_F(Kits25To30, Kit28MalletPushesAwayFromTheBlow)
{
    SetParameters("28", R"({"range": 4, "damage": 400, "damage_range": 3, "nuckback_value": 2,
        "buff_duration": 2, "buff_value": 20})");
    BaseCharacter& scarecrow = Start({"28"});
    Put({4, 0});
    const BaseEnemy& beside = Put({4, 2.5f});
    CastActive(scarecrow);
    world.Run(1);
    // Measured as a distance, which catches a drift in x as well as a wrong push along y.
    EXPECT_LT(Distance(beside.Position(), {4, 4.5f}), 0.05f);
    EXPECT_EQ(beside.GetBuffValue(Dec_MoveSpeed), 20);
}

TEST_F(Kits25To30, Kit29MoonHoldsTheHeroUntilItBurstsIntoARingThatStartsAlongX)
{
    SetParameters("29", R"({"range": 5, "damage": 300, "damage_range": 1, "projectile_amount": 1,
        "sub_damage": 150, "sub_projectile_amount": 6, "sub_projectile_range": 5})");
    BaseCharacter& rabbit = Start({"29"});
    const BaseEnemy& target = Put({4, 0});
    // Lined up along the x axis, where the first of the ring's shots must fly. They pierce, since
    // both the first and the second enemy lose 150.
    const EnemyList line = {Put({6.5f, -0.3f}), Put({8.5f, -0.3f}), Put({10.5f, -0.3f})};
    const BaseEnemy& between = Put({7, 1.5f});
    CastActive(rabbit);
    world.Run(1.4);
    EXPECT_TRUE(ActiveOf(rabbit).GetActive());
    // The moon is still in the air after 1.4 seconds: the hero is held and the target unhurt.
    EXPECT_EQ(Lost(target), 0);

    world.Run(1);
    EXPECT_FALSE(ActiveOf(rabbit).GetActive());
    EXPECT_GE(Lost(target), 300);
    EXPECT_EQ(Lost(*line[0]), 150);
    EXPECT_EQ(Lost(*line[1]), 150);
    EXPECT_EQ(Lost(*line[2]), 0);
    EXPECT_EQ(Lost(between), 0);
}

TEST_F(Kits25To30, Kit29MoonCastEndsWhenItsMoonsAreGone)
{
    // Several moons are asked for, so the cast must outlast no more than the last of them.
    SetParameters("29", R"({"range": 5, "projectile_amount": 3})");
    BaseCharacter& rabbit = Start({"29"});
    Put({4, 0});
    CastActive(rabbit);
    for (Object* moon : Live("Active_29_Effect"))
        PoolManager::Instance().Despawn(*moon);
    Frames(3);
    EXPECT_FALSE(ActiveOf(rabbit).GetActive());
}

TEST_F(Kits25To30, Kit30ShieldHitsBothWaysAndGuardsThePartyEvenUnthrown)
{
    SetParameters("30", R"({"range": 6, "damage": 300, "projectile_range": 7,
        "buff_inc_defence_duration": 3, "buff_inc_defence_value": 40})");
    BaseCharacter& king = Start({"30", "1"});
    // Just outside the range, to make the throw fail while the party buff still goes out.
    Put({-6.2f, 0});
    CastActive(king);
    EXPECT_TRUE(ActiveOf(king).CanActive());
    EXPECT_EQ(HeroAt(1).GetBuffValue(Inc_Defence), 40);

    const BaseEnemy& crossed = Put({4, 0});
    // Works at once because the first attempt did not spend the skill.
    CastActive(king);
    world.Run(2);
    EXPECT_EQ(Lost(crossed), 600);
}

TEST_F(Kits25To30, Kit30VowStrikesHarderOnlyAfterHeavyDamageThatWasNotHealed)
{
    SetParameters("enhance_30", R"({"range": 4, "check_damage_time": 3, "recieve_damage_per": 5,
        "first_condition_damage": 300, "second_condition_damage": 500, "buff_duration": 2})");
    BaseCharacter& king = Start({"30"});
    const BaseEnemy& enemy = Put({3, 0});
    struct Case {
        float wound;
        bool isHealed;
        int strike;
    };
    for (const Case& vow : {Case{0.1f, false, 500}, {0.01f, false, 300}, {0.1f, true, 300}}) {
        // Restores the fortress so that a wound from the previous case can't count in this one.
        Keep().FullRecoveryHp();
        const BigInt before = Lost(enemy);
        CastEnhance(king);
        // Dealt after the cast, inside the 3 second window in which damage is weighed.
        WoundKeep(vow.wound);
        if (vow.isHealed)
            Keep().FullRecoveryHp();
        world.Run(3.1);
        // Nothing may land at 3.1 seconds; the strike falls in the 0.2 seconds that follow.
        EXPECT_EQ(Lost(enemy), before);
        world.Run(0.2);
        EXPECT_EQ(Lost(enemy) - before, vow.strike);
    }
}

TEST_F(Kits25To30, Kit30VowHoldsTheFortressAtOneAndSaysSoOnItsBar)
{
    SetParameters("enhance_30", R"({"range": 4, "check_damage_time": 3, "buff_duration": 2})");
    BaseCharacter& king = Start({"30"});
    Put({3, 0});
    std::vector<E::FortressState> shown;
    BattleEvents::Instance().fortressStateChanged.Subscribe(
        &king, [&](E::FortressState state) { shown.push_back(state); });
    CastEnhance(king);
    // A hundred times the full hp would destroy the fortress outright, so the 1 hp left is the
    // vow's doing.
    StrikeKeep(Keep().MaxHp() * 100);
    EXPECT_EQ(Keep().Hp(), 1);
    world.Run(5);
    // The bar must be told of the vow's end too, once and after its start.
    EXPECT_EQ(shown, (std::vector{E::FortressState::Undead, E::FortressState::Normal}));
}

} // namespace
