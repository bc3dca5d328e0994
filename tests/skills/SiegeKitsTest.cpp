/*
 * Casts hero skills in a simulated battle and checks the damage, buffs, healing and timing they
 * produce. A test usually overrides the skill's JSON parameters before Start builds the party, so
 * that the expected numbers follow from values written in the test itself. It then places enemies,
 * casts, advances the world and reads what each target lost. Enemies placed before the cast can be
 * aimed at, while those placed afterwards show whom the effect reaches by position alone, so
 * moving a Put across a cast changes what is tested.
 */
#include "battle/BattleEvents.h"
#include "support/SkillBattle.h"

using enum E::BuffType;

namespace {

// Extends the shared battle fixture with a direct way to hurt the fortress, which the barrier and
// vow tests need.
class SiegeKits : public SkillBattle {
protected:
    // Sends the hit through RecieveDamage instead of lowering hp directly, so a barrier or a vow
    // gets its chance to change the outcome.
    static void StrikeKeep(const BigInt& attack)
    {
        Keep().RecieveDamage({.attack = attack}, 0, false);
    }
};

TEST_F(SiegeKits, ShockWavePushesOutwardAndItsBarrierIsAShareOfEachHit)
{
    SetParameters("25", R"({"range": 5, "damage": 200, "damage_range": 6, "nuckback_value": 1,
        "barrior_duration": 2, "barrior_value": 100})");
    BaseCharacter& golem = Start({"25"});
    const BaseEnemy& near = Put({-4, 0});
    const BaseEnemy& far = Put({7, 0});
    CastActive(golem);
    // A barrier value of 100 is a full share of the hit, so none of the 500 gets through.
    StrikeKeep(500);
    EXPECT_EQ(Keep().TotalDamaged(), 0);

    // Runs just past the barrier's 2 seconds, so the second strike below has to hurt.
    world.Run(2.1);
    EXPECT_EQ(Lost(near), 200);
    EXPECT_EQ(Lost(far), 0);
    // The push of 1 points away from the hero: from x = -4 to -5. The far enemy at 7 stands beyond
    // the damage range of 6.
    EXPECT_NEAR(near.Position().x, -5, 0.05f);
    StrikeKeep(500);
    EXPECT_GT(Keep().TotalDamaged(), 0);
}

TEST_F(SiegeKits, RuneCircleHoldsThoseInsideUntilTheyLeaveOrTheLastCircleEnds)
{
    SetParameters("enhance_25", R"({"range": 4, "damage": 60, "life_time": 2,
        "buff_dec_move_speed_value": 20, "buff_dec_boss_damage_value": 30})");
    BaseCharacter& golem = Start({"25"});
    BaseEnemy& leaver = Put({3, 0});
    const BaseEnemy& boss = PutBoss({-3.5f, 0});
    CastEnhance(golem);
    Steps(2);
    EXPECT_EQ(leaver.GetBuffValue(Dec_MoveSpeed), 20);
    // The damage debuff is meant for bosses alone; an ordinary enemy in the same circle is just
    // slowed.
    EXPECT_FALSE(leaver.CheckBuff(Dec_Damage));
    EXPECT_EQ(boss.GetBuffValue(Dec_Damage), 30);

    leaver.GetObject().Teleport({8, 0});
    world.Run(1);
    EXPECT_FALSE(leaver.CheckBuff(Dec_MoveSpeed));
    // Overlaps two circles. 1.5 seconds after this cast the first has outlived its 2 seconds but
    // the second has not, so the boss must stay slowed; another 0.7 seconds ends both.
    CastEnhance(golem);
    world.Run(1.5);
    EXPECT_TRUE(boss.CheckBuff(Dec_MoveSpeed));
    world.Run(0.7);
    EXPECT_FALSE(boss.CheckBuff(Dec_MoveSpeed));
    EXPECT_FALSE(boss.CheckBuff(Dec_Damage));
}

TEST_F(SiegeKits, BarrelRollsOverTheNearAndStunsOnlyAtItsEnd)
{
    SetParameters("26", R"({"range": 8, "dest_time": 2, "damage": 100, "damage_range": 2,
        "bomb_damage": 300, "stun_duration": 1.5})");
    BaseCharacter& bear = Start({"26"});
    const BaseEnemy& near = Put({3.5f, 0});
    CastActive(bear);
    // Put on the barrel's line, 9.9 from the origin: past the range of 8 but within the further 2
    // of the blast radius. It should therefore take the 300 of the bomb and none of the 100 for
    // being rolled over.
    const BaseEnemy& far = Put((near.Center() - bear.GetMuzzle()).Normalized() * 9.9f);
    world.Run(1.9);
    EXPECT_EQ(Lost(far), 0);
    world.Run(0.2);
    EXPECT_EQ(Lost(near), 100);
    EXPECT_FALSE(near.CheckBuff(Stun));
    EXPECT_EQ(Lost(far), 300);
    EXPECT_TRUE(far.CheckBuff(Stun));
}

TEST_F(SiegeKits, HoneyHealsOnArrivalAndRoundsItsTicksDown)
{
    // 1.4 / 0.5 = 2.8 ticks, rounded down to 2.
    SetParameters("enhance_26",
        R"({"recovery_duration": 1.4, "recovery_interval": 0.5, "recovery_value": 10})");
    // Fixes the healer's hp, since a tick restores 10 percent of it: 100 from 1000.
    tables.Set(E::Chart::Char_list, "26", R"({"hp": 1000})");
    BaseCharacter& bear = Start({"26"});
    Put({9, 0});
    // Healing can't be measured on a full fortress, so half its hp is removed first.
    WoundKeep(0.5f);
    const BigInt wounded = Keep().Hp();
    CastEnhance(bear);
    world.Run(1);
    EXPECT_EQ(Keep().Hp() - wounded, 100);
    world.Run(3);
    EXPECT_EQ(Keep().Hp() - wounded, 200);
}

TEST_F(SiegeKits, DepthChargeBurstsWhereTheBossStood)
{
    // 1.2 / 0.5 = 2.4 ticks, rounded up to 3, which gives the 300 + 3 * 30 = 390 expected below.
    SetParameters("27", R"({"range": 6, "damage": 300, "damage_range": 2, "dot_duration": 1.2,
        "dot_interval": 0.5, "dot_damage": 30})");
    BaseCharacter& captain = Start({"27"});
    const BaseEnemy& nearer = Put({-3, 0});
    BaseEnemy& boss = PutBoss({5, 0});
    CastActive(captain);
    // The boss leaves after it has been aimed at and another enemy takes its place. The charge
    // must keep to the chosen spot, not follow its target.
    boss.GetObject().Teleport({0, 8});
    const BaseEnemy& unlucky = Put({5, 0});
    world.Run(0.9);
    EXPECT_EQ(Lost(unlucky), 0);
    EXPECT_TRUE(ActiveOf(captain).GetActive());

    world.Run(3);
    EXPECT_EQ(Lost(unlucky), 300 + 3 * 30);
    EXPECT_TRUE(unlucky.CheckBuff(Marin_Marking));
    EXPECT_EQ(Lost(boss), 0);
    EXPECT_EQ(Lost(nearer), 0);
}

TEST_F(SiegeKits, HarpoonsFinishTheMarkedBeforeTheNearest)
{
    SetParameters("enhance_27", R"({"range": 6, "damage": 50, "marking_damage": 100,
        "shot_amount": 5, "shot_delay": 0.4})");
    BaseCharacter& captain = Start({"27"});
    const BaseEnemy& nearest = Put({-3, 0});
    const BaseEnemy& other = Put({0, 4});
    // With 300 hp the marked enemy falls to two harpoons of 50 + 100 each. That leaves three of
    // the five for the nearest enemy, hence 3 * 50.
    Put({5, 0}, 300).AddBuff(Marin_Marking, captain, 100, 0);
    CastEnhance(captain);
    world.Run(3);
    EXPECT_EQ(Lost(nearest), 3 * 50);
    EXPECT_EQ(Lost(other), 0);
}

TEST_F(SiegeKits, MalletPushesAwayFromTheBlow)
{
    SetParameters("28", R"({"range": 4, "damage": 400, "damage_range": 3, "nuckback_value": 2,
        "buff_duration": 2, "buff_value": 20})");
    BaseCharacter& scarecrow = Start({"28"});
    Put({4, 0});
    const BaseEnemy& beside = Put({4, 2.5f});
    CastActive(scarecrow);
    world.Run(1);
    // The blow lands at {4, 0}, so an enemy at {4, 2.5} is pushed 2 straight up to {4, 4.5}. A
    // push away from the hero would have changed x too.
    EXPECT_LT(Distance(beside.Position(), {4, 4.5f}), 0.05f);
    EXPECT_EQ(beside.GetBuffValue(Dec_MoveSpeed), 20);
}

TEST_F(SiegeKits, MoonHoldsTheHeroUntilItBurstsIntoARingThatStartsAlongX)
{
    SetParameters("29", R"({"range": 5, "damage": 300, "damage_range": 1, "projectile_amount": 1,
        "sub_damage": 150, "sub_projectile_amount": 6, "sub_projectile_range": 5})");
    BaseCharacter& rabbit = Start({"29"});
    const BaseEnemy& target = Put({4, 0});
    // The ring sets out from about x = 4 and flies 5, so it passes 6.5 and 8.5 but stops short of
    // 10.5.
    const EnemyList line = {Put({6.5f, -0.3f}), Put({8.5f, -0.3f}), Put({10.5f, -0.3f})};
    // Six shots leave 60 degrees apart. Seen from the target this enemy lies at about 27 degrees,
    // in the gap between the first two.
    const BaseEnemy& between = Put({7, 1.5f});
    CastActive(rabbit);
    world.Run(1.4);
    EXPECT_TRUE(ActiveOf(rabbit).GetActive());
    EXPECT_EQ(Lost(target), 0);

    world.Run(1);
    EXPECT_FALSE(ActiveOf(rabbit).GetActive());
    // A lower bound, which leaves open whether shots of the ring also strike the enemy they start
    // from.
    EXPECT_GE(Lost(target), 300);
    EXPECT_EQ(Lost(*line[0]), 150);
    EXPECT_EQ(Lost(*line[1]), 150);
    EXPECT_EQ(Lost(*line[2]), 0);
    EXPECT_EQ(Lost(between), 0);
}

TEST_F(SiegeKits, MoonCastEndsWhenItsMoonsAreGone)
{
    BaseCharacter& rabbit = Start({"29"});
    Put({4, 0});
    CastActive(rabbit);
    // Takes the moons away before they land, so the cast has to notice their absence to let the
    // hero go.
    for (Object* moon : Live("Active_29_Effect"))
        PoolManager::Instance().Despawn(*moon);
    Frames(3);
    EXPECT_FALSE(ActiveOf(rabbit).GetActive());
}

TEST_F(SiegeKits, ShieldHitsBothWaysAndGuardsThePartyEvenUnthrown)
{
    SetParameters("30", R"({"range": 6, "damage": 300, "projectile_range": 7,
        "buff_inc_defence_duration": 3, "buff_inc_defence_value": 40})");
    BaseCharacter& king = Start({"30", "1"});
    // 6.2 is just out of the range of 6: nothing is thrown and the skill stays ready, yet the
    // party still gets its defence.
    Put({-6.2f, 0});
    CastActive(king);
    EXPECT_TRUE(ActiveOf(king).CanActive());
    EXPECT_EQ(HeroAt(1).GetBuffValue(Inc_Defence), 40);

    const BaseEnemy& crossed = Put({4, 0});
    CastActive(king);
    world.Run(2);
    // 300 on the way out and 300 on the way back.
    EXPECT_EQ(Lost(crossed), 600);
}

TEST_F(SiegeKits, VowStrikesHarderOnlyAfterHeavyDamageThatWasNotHealed)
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
    // The threshold is 5 percent: a 10 percent wound earns the stronger strike, 1 percent does
    // not, and 10 percent healed within the window counts as no damage.
    for (const Case& vow : {Case{0.1f, false, 500}, {0.01f, false, 300}, {0.1f, true, 300}}) {
        Keep().FullRecoveryHp();
        // One enemy serves all the cases and its losses add up, so each case measures the
        // difference.
        const BigInt before = Lost(enemy);
        CastEnhance(king);
        WoundKeep(vow.wound);
        if (vow.isHealed)
            Keep().FullRecoveryHp();
        world.Run(3.1);
        EXPECT_EQ(Lost(enemy), before);
        world.Run(0.2);
        EXPECT_EQ(Lost(enemy) - before, vow.strike);
    }
}

TEST_F(SiegeKits, VowHoldsTheFortressAtOneAndSaysSoOnItsBar)
{
    BaseCharacter& king = Start({"30"});
    Put({3, 0});
    std::vector<E::FortressState> shown;
    // Subscribed before the cast so that the very first state change is recorded.
    BattleEvents::Instance().fortressStateChanged.Subscribe(
        &king, [&](E::FortressState state) { shown.push_back(state); });
    CastEnhance(king);
    StrikeKeep(Keep().MaxHp() * 100);
    EXPECT_EQ(Keep().Hp(), 1);
    world.Run(5);
    // Compares the whole sequence, so a state announced twice would fail as well.
    EXPECT_EQ(shown, (std::vector{E::FortressState::Undead, E::FortressState::Normal}));
}

TEST_F(SiegeKits, FireWallStandsAcrossTheWayToTheFortress)
{
    SetParameters("enhance_7", R"({"range": 5, "duration": 3, "effect_amount": 7,
        "dot_damage": 50, "dot_damage_interval": 0.5, "dot_hit_count": 3})");
    BaseCharacter& candle = Start({"7"});
    Put({5, 0});
    CastEnhance(candle);
    // The wall stands at right angles to the hero's aim, so 1.3 to the side still burns (3 hits of
    // 50) while one step behind does not.
    const BaseEnemy& beside = Put({4.5f, 1.3f});
    const BaseEnemy& behind = Put({6, 0});
    world.Run(4);
    EXPECT_EQ(Lost(beside), 150);
    EXPECT_EQ(Lost(behind), 0);
}

TEST_F(SiegeKits, EveryPatchBurnsOnTheCastsBeatWhichRoundsUp)
{
    // 2.5 / 1 rounds up to 3 burns per patch. With two patches that is 2 * (100 + 10) after the
    // first burn and 2 * (100 + 30) at the end.
    SetParameters("5", R"({"range": 7, "projectile_amount": 2, "damage": 100,
        "dot_damage_range": 1, "dot_duration": 2.5, "dot_term": 1, "dot_damage": 10})");
    BaseCharacter& goblin = Start({"5"});
    const BaseEnemy& enemy = Put({4, 0});
    CastActive(goblin);
    world.Run(1.5);
    EXPECT_EQ(Lost(enemy), 2 * (100 + 10));
    world.Run(4);
    EXPECT_EQ(Lost(enemy), 2 * (100 + 3 * 10));
}

TEST_F(SiegeKits, BoltsGoToTheBossAndThenTheFarthestWhichMayBeTheBossAgain)
{
    SetParameters("8", R"({"range": 9, "damage": 100, "target_amount": 3, "stun_duration": 5})");
    BaseCharacter& owl = Start({"8"});
    // Three bolts: the boss first, then the farthest at 8, then the boss again, because its
    // distance of 7 beats 5 and 3.
    const EnemyList others = {Put({3, 0}), Put({-5, 0}), Put({-8, 0})};
    const BaseEnemy& boss = PutBoss({7, 0});
    CastActive(owl);
    world.Run(0.75);
    EXPECT_TRUE(Live("Swart_Active_Projectile").empty());

    world.Run(1.5);
    EXPECT_EQ(Lost(boss), 200);
    EXPECT_EQ(Lost(*others[0]) + Lost(*others[1]), 0);
    EXPECT_EQ(Lost(*others[2]), 100);
    EXPECT_TRUE(others[2]->CheckBuff(Stun));
}

TEST_F(SiegeKits, MarkDoesNotComeBackWithAReusedEnemy)
{
    BaseCharacter& owl = Start({"8"});
    Put({4, 0});
    CastActive(owl);
    // Empties the field while the marks are pending, so the next enemy may be the same pooled
    // object. It must not inherit the mark or its bolt.
    EnemyManager::Instance().ClearAllFieldEnemy();
    Frames(2);
    const BaseEnemy& newcomer = Put({4, 0});
    EXPECT_TRUE(Live("Swart_Active_Effect").empty());
    world.Run(2);
    EXPECT_EQ(Lost(newcomer), 0);
}

TEST_F(SiegeKits, SmokeWeakensOnlyThoseItLandsOnAndChokesLatecomers)
{
    SetParameters("enhance_8", R"({"range": 7, "damage": 120, "damage_range": 1,
        "dot_duration": 2.5, "dot_term": 1, "dot_value": 20, "buff_value": 15})");
    BaseCharacter& owl = Start({"8"});
    const BaseEnemy& struck = Put({5, 0});
    CastEnhance(owl);
    world.Run(1.5);
    // Arrives 0.9 from the centre, after the landing and the first of three ticks: it takes 2 * 20
    // and no attack debuff.
    const BaseEnemy& late = Put({5.9f, 0});
    world.Run(4);
    EXPECT_EQ(Lost(struck), 120 + 3 * 20);
    EXPECT_EQ(struck.GetBuffValue(Dec_Attack), 15);
    EXPECT_EQ(Lost(late), 2 * 20);
    EXPECT_FALSE(late.CheckBuff(Dec_Attack));
}

} // namespace
