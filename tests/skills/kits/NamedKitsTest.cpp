/*
 * Checks one skill at a time in a simulated battle, down to exact damage, places and steps. A test
 * sets the parameters of a skill's row before the heroes start, puts enemies, casts, lets time run
 * and reads what was lost or gained. Enemies often move right after the cast, which tells a skill
 * that follows its target from one that keeps its spot. The timings fit 50 steps to a second.
 */
#include "support/SkillBattle.h"

using enum E::BuffType;
using namespace Skill::Utility;

namespace {

/// The kits that go by a name and not by a number.
class NamedKits : public SkillBattle {
protected:
    /// Starts with that hero in the first slot, and these parameters for one of its rows.
    BaseCharacter& StartWith(const std::string& row, const std::string& skillJson)
    {
        SetParameters(row, skillJson);
        // Without an underscore find gives npos, and adding one wraps to zero, so "6" is taken
        // whole just as "enhance_6" gives "6". Hero 3 is the neighbour that shared buffs are read
        // from.
        return Start({row.substr(row.find('_') + 1), "3"});
    }

    BaseEnemy& PutCentered(Vec2 center)
    {
        BaseEnemy& enemy = Put(center);
        // Takes the offset from feet to centre off the point, so that the centre comes to lie on
        // it.
        enemy.GetObject().Teleport(center - (enemy.Center() - enemy.Position()));
        return enemy;
    }
};

TEST_F(NamedKits, VikingAxesLeaveOnTheDiagonalsAndFlyPastTheRange)
{
    BaseCharacter& viking = StartWith("6", R"({"range": 5, "damage": 100, "projectile_amount": 4,
        "projectile_move_speed": 10, "buff_duration": 9, "buff_value": 15})");
    // (8, 8) lies about 11.3 away, beyond the range, but on a diagonal. (0, 4.5) is in range but
    // off the diagonals, so it alone loses nothing.
    const EnemyList foes = {Put({3, 3}), Put({8, 8}), Put({-4, -4}), Put({0, 4.5f})};
    CastActive(viking);
    world.Run(2.6);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Lost(*foes[i]), i < 3 ? 100 : 0) << i;
    EXPECT_TRUE(Live("Viking_Active_Projectile").empty());
    EXPECT_EQ(HeroAt(1).GetBuffValue(Inc_AttackSpeed), 15);
}

TEST_F(NamedKits, VikingGiantAxeHitsWhoeverIsThereWhenItLands)
{
    BaseCharacter& viking =
        StartWith("enhance_6", R"({"range": 6, "damage": 200, "damage_range": 1})");
    const BaseEnemy& leaver = Put({4, 0});
    CastEnhance(viking);
    leaver.GetObject().Teleport({-4, 0});
    const BaseEnemy& comer = Put({4, 0});
    Steps(24);
    EXPECT_EQ(Lost(comer), 0);
    Steps(1);
    EXPECT_EQ(Lost(comer), 200);
    EXPECT_EQ(Lost(leaver), 0);
}

TEST_F(NamedKits, AimedActivesStayReadyWhileOnlyAnEnemysEdgeIsInRange)
{
    for (const char* id : {"4", "9", "15"})
        SetParameters(id, R"({"range": 5, "buff_duration": 5, "buff_inc_defence_duration": 5})");
    Start({"4", "9", "15"});
    // 5.2 is outside the range of 5, though the enemy's edge is inside. The cast must then cost no
    // cool down and grant no buff.
    Put({5.2f, 0});
    for (int member = 0; member < 3; ++member) {
        CastActive(HeroAt(member));
        EXPECT_TRUE(ActiveOf(HeroAt(member)).CanActive()) << member;
    }
    EXPECT_FALSE(Keep().CheckBuff(Inc_Defence) || Keep().CheckBuff(Barrior));
}

TEST_F(NamedKits, SnowMageBlizzardRoundsItsGustsDownAndTheyFollowTheEnemy)
{
    BaseCharacter& mage = StartWith("11", R"({"range": 6, "damage_range": 1, "damage_term": 1,
        "damage_duration": 2.5, "damage": 70})");
    // 2.5 seconds at one gust a second round down to two: 70 at the cast and 70 a second later.
    // The effect goes after 100 steps.
    const BaseEnemy& target = Put({4, 0});
    CastActive(mage);
    EXPECT_EQ(Lost(target), 70);
    target.GetObject().Teleport({-4, 0});
    const BaseEnemy& underTheCloud = Put({4, 0});
    Steps(99);
    EXPECT_EQ(Live("SnowMage_Active_Effect").size(), 1u);
    Steps(2);
    EXPECT_TRUE(Live("SnowMage_Active_Effect").empty());
    EXPECT_EQ(Lost(target), 140);
    EXPECT_EQ(Lost(underTheCloud), 0);
}

TEST_F(NamedKits, ValkyrieShieldHitsAtTheWallAndPushesAllTheSameWay)
{
    BaseCharacter& maiden = StartWith("9", R"({"range": 6, "damage_range": 2.5, "damage": 200,
        "buff_duration": 3, "buff_value": 50, "nuckback_value": 2})");
    PutCentered({3.2f, 0});
    // Must end two units along x with y unchanged; a push away from the centre of the blow would
    // move it in y as well.
    const BaseEnemy& aside = Put({3, 1.8f});
    // Stands 2.3 past the target along x, within damage_range, and is still spared: the blow is
    // not centred on the target.
    const BaseEnemy& beyond = Put({5.5f, 0});
    CastActive(maiden);
    EXPECT_FLOAT_EQ(Keep().GetBuffValue(Barrior), 0.5f);
    EXPECT_TRUE(ActiveOf(maiden).GetActive());
    world.Run(1.5);
    EXPECT_EQ(Lost(aside), 200);
    EXPECT_LT(Distance(aside.Position(), {5, 1.8f}), 0.05f);
    EXPECT_EQ(Lost(beyond), 0);
}

TEST_F(NamedKits, ValkyrieSpearStrikesARectangleCentredOnItsTarget)
{
    BaseCharacter& maiden = StartWith("enhance_9", R"({"range": 7, "damage": 170,
        "damage_x_range": 2, "damage_y_range": 4, "stun_duration": 1})");
    // Level with the hero, so the attack runs along x. The results fit a rectangle 4 long on that
    // line and 2 across: its half length reaches 1.9 but not 3, and its half width of 1 does not
    // reach the enemy 2 up.
    const Vec2 target{4, maiden.Center().y};
    PutCentered(target);
    const EnemyList foes = {PutCentered(target + Vec2{1.9f, 0}), PutCentered(target + Vec2{3, 0}),
        PutCentered(target + Vec2{1, 2})};
    CastEnhance(maiden);
    EXPECT_EQ(Lost(*foes[0]), 170);
    EXPECT_TRUE(foes[0]->CheckBuff(Stun));
    EXPECT_EQ(Lost(*foes[1]) + Lost(*foes[2]), 0);
}

TEST_F(NamedKits, HaoriEachFlurryKeepsItsSpot)
{
    BaseCharacter& fox = StartWith("13", R"({"range": 7, "swing_count": 3, "damage_range": 1,
        "damage": 10, "damage_interval": 0.2, "shot_amount": 2, "shot_delay": 0.5})");
    const BaseEnemy& target = Put({4, 0});
    CastActive(fox);
    // One swing has hit by now; the other two strike the old spot. The second flurry aims anew and
    // lands all three: 10 + 3 * 10 = 40.
    target.GetObject().Teleport({-4, 0});
    Steps(54);
    EXPECT_EQ(Lost(target), 10);
    Steps(55);
    EXPECT_EQ(Lost(target), 40);
    EXPECT_TRUE(ActiveOf(fox).GetActive());
    Steps(1);
    EXPECT_FALSE(ActiveOf(fox).GetActive());
}

TEST_F(NamedKits, KunaiBuffComesOneIntervalAfterTheLastVolley)
{
    BaseCharacter& ninja = StartWith("14", R"({"range": 7, "attack_range": 6, "damage": 80,
        "duration": 2, "shot_amount": 2, "projectile_amount": 1,
        "buff_inc_crit_chance_duration": 5, "buff_inc_crit_chance_value": 30})");
    const BaseEnemy& target = Put({4, 0});
    CastActive(ninja);
    // Two volleys over 2 seconds come at 0 and 1; the buff follows at 2, between the checks at 1.9
    // and 2.1.
    world.Run(1.9);
    EXPECT_EQ(Lost(target), 160);
    EXPECT_FALSE(HeroAt(1).CheckBuff(Inc_Critical_Damage));
    world.Run(0.2);
    EXPECT_EQ(HeroAt(1).GetBuffValue(Inc_Critical_Damage), 30);
}

TEST_F(NamedKits, KunaiFrostbiteRoundsUpAndCountsEveryIcicleThatHasLanded)
{
    BaseCharacter& ninja = StartWith("enhance_14", R"({"range": 7, "icicle_amount": 2,
        "icicle_spawn_delay": 0.1, "damage": 100, "icicle_damage_range": 1, "dot_duration": 1.1,
        "dot_term": 0.44, "dot_value": 10})");
    const BaseEnemy& target = Put({4, 0});
    CastEnhance(ninja);
    Steps(31);
    EXPECT_EQ(Lost(target), 100);
    EXPECT_TRUE(target.CheckBuff(Freeze));
    // 1.1 / 0.44 is 2.5, rounded up to three ticks, and a tick costs 10 for each icicle landed so
    // far.
    world.Run(3);
    // The first tick falls between the two icicles.
    EXPECT_EQ(Lost(target), 200 + 10 + 20 + 20);
}

TEST_F(NamedKits, BerserkerRoarThrowsByTheDistanceFromTheMuzzle)
{
    BaseCharacter& orc = StartWith("15", R"({"range": 6, "damage": 300, "damage_range": 6,
        "nuckback_value": 0.5, "buff_duration": 5, "buff_inc_crit_chance": 60})");
    const BaseEnemy& foe = Put({5, 1});
    CastActive(orc);
    Steps(14);
    EXPECT_FALSE(orc.CheckBuff(Inc_Critical_Chance));
    Steps(1);
    // Half the distance from the muzzle is added to it, so an enemy 4 units away would land 6
    // units away.
    const Vec2 landing = Lerp(orc.GetMuzzle(), Vec2{5, 1}, 1.5f);
    world.Run(1.5);
    EXPECT_LT(Distance(foe.Position(), landing), 0.05f);
    EXPECT_EQ(orc.GetBuffValue(Inc_Critical_Chance), 60);
}

TEST_F(NamedKits, HealerRainHealsFirstAndRoundsDown)
{
    BaseCharacter& angel =
        StartWith("10", R"({"recovery_duration": 5, "recovery_term": 2, "recovery_value": 10})");
    WoundKeep(0.5f);
    const BigInt wounded = Keep().Hp();
    CastActive(angel);
    // One heal comes with the cast and is measured, not computed. 5 seconds at one per 2 round
    // down to two heals, both given within 200 steps.
    const BigInt oneHeal = Keep().Hp() - wounded;
    EXPECT_GT(oneHeal, 0);
    Steps(200);
    EXPECT_EQ(Keep().Hp() - wounded, oneHeal * 2);
    EXPECT_FALSE(ActiveOf(angel).GetActive());
}

TEST_F(NamedKits, HealerSpareStarsFollowTheLastAndTheNeighbourCoolsFaster)
{
    BaseCharacter& angel = StartWith("enhance_10", R"({"range": 7, "damage": 100,
        "projectile_amount": 3, "projectile_delay": 0.1, "near_ally_cool_down_duration": 4,
        "near_ally_cool_down_value": 15})");
    const EnemyList foes = {PutCentered({0, -5.5f}), PutCentered({0, 4})};
    CastEnhance(angel);
    world.Run(2);
    EXPECT_EQ(Lost(*foes[0]), 200);
    EXPECT_EQ(Lost(*foes[1]), 100);
    EXPECT_FLOAT_EQ(ActiveOf(HeroAt(1)).GetTotalCoolTime(), 850);
}

TEST_F(NamedKits, MechaBeamsForkInPairsAndNeverInward)
{
    BaseCharacter& soldier = StartWith("31", R"({"range": 7, "damage": 10, "max_enemy_amount": 10,
        "initial_target_amount": 2, "shot_amount": 1})");
    // A chain starts at the feet. Below the fortress those lie farther out than the centre.
    const EnemyList foes = {Put({0, 4}), Put({0, -4})};
    CastActive(soldier);
    // Five hits are the first beam and two pairs that fork on through the same enemy; the lower
    // chain finds nothing farther out.
    EXPECT_EQ(Lost(*foes[0]), 50);
    EXPECT_EQ(Lost(*foes[1]), 10);
    EXPECT_FALSE(ActiveOf(soldier).GetOwnerNormalAttackStop());
}

TEST_F(NamedKits, MechaBeamsThatRunOutOfEnemiesGiveTheCoolDownBack)
{
    BaseCharacter& soldier = StartWith("31", R"({"range": 7, "damage": 100,
        "initial_target_amount": 1, "shot_amount": 2, "shot_delay": 0.2})");
    Put({4, 0}, 1);
    CastActive(soldier);
    // The first shot has killed the enemy with one health, and the second, due at step 10, found
    // nobody. The next enemy comes too late for it.
    Steps(11);
    Put({4, 0});
    Steps(1);
    EXPECT_TRUE(ActiveOf(soldier).CanActive());
}

TEST_F(NamedKits, DroneRetiredDuringALaserStartsAfresh)
{
    BaseCharacter& soldier = StartWith("enhance_31", R"({"range": 7, "drone_life_time": 1.7,
        "drone_attack_per": 50, "drone_attack_speed_per": 100, "drone_attack_range_per": 200,
        "buff_dec_move_speed_value": 15, "lazer_attack_per": 300, "lazer_shot_count": 1,
        "lazer_shot_interval_1": 1.5})");
    soldier.SetAttackSpeed(1);
    const BaseEnemy& target = Put({5, 0});
    // A life deals 250: two shots of 50, then from 1.5 seconds the laser with 300 percent of 50.
    // Equal sums in the second life show that nothing was carried over.
    for (const int life : {1, 2}) {
        CastEnhance(soldier);
        world.Run(1.4);
        EXPECT_EQ(Lost(target), life * 250 - 150);
        EXPECT_GT(Live("Drone").at(0)->Find("Body")->Position().x, 2);
        world.Run(0.5);
        EXPECT_EQ(Lost(target), life * 250);
        EXPECT_TRUE(Live("Drone").empty());
    }
    EXPECT_EQ(target.GetBuffValue(Dec_MoveSpeed), 15);
}

TEST_F(NamedKits, FireMageMeteorFollowsItsTargetAndOnlyDeathByBurningExplodes)
{
    BaseCharacter& witch = StartWith("32", R"({"range": 7, "damage": 100, "attack_number": 1,
        "damage_range": 1, "dot_damage": 10, "dot_attack_number": 3, "dot_interval": 1,
        "bomb_damage": 500, "bomb_damage_range": 3})");
    // The meteor leaves 15 and the first burn 5, so the second burn kills.
    const BaseEnemy& target = Put({4, 0}, 115);
    CastActive(witch);
    target.GetObject().Teleport({-4, 0});
    // Killed by the meteor itself near the bystander, so an explosion from it would show at step
    // 74.
    Put({-4, 0.6f}, 1);
    const BaseEnemy& bystander = Put({-6.5f, 0});
    Steps(74);
    EXPECT_EQ(target.Hp(), 5);
    EXPECT_EQ(Lost(bystander), 0);
    world.Run(3);
    EXPECT_EQ(Lost(bystander), 500);
}

TEST_F(NamedKits, FireMageFlamesMarchOneRadiusApartAndEachSurvivorBurnsOnce)
{
    BaseCharacter& witch = StartWith("enhance_32", R"({"range": 5, "damage": 100,
        "damage_range": 2, "effect_amount": 3, "effect_spawn_delay": 0.1, "dot_damage": 10,
        "dot_damage_amount": 2.5, "dot_interval": 0.5})");
    // Fits flames at 3, 5 and 7: two reach the first enemy, one the second, none the third. The
    // burn, 2.5 ticks rounded up to three, adds 30 once even after two hits.
    const EnemyList foes = {Put({3, 0}), Put({8, 0}), Put({10, 0})};
    CastEnhance(witch);
    world.Run(3);
    EXPECT_EQ(Lost(*foes[0]), 230);
    EXPECT_EQ(Lost(*foes[1]), 130);
    EXPECT_EQ(Lost(*foes[2]), 0);
}

TEST_F(NamedKits, RebelEveryPatchBurnsOnTheCastsBeatWhichRoundsUp)
{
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

TEST_F(NamedKits, SwartBoltsGoToTheBossAndThenTheFarthestWhichMayBeTheBossAgain)
{
    SetParameters("8", R"({"range": 9, "damage": 100, "target_amount": 3, "stun_duration": 5})");
    BaseCharacter& owl = Start({"8"});
    const EnemyList others = {Put({3, 0}), Put({-5, 0}), Put({-8, 0})};
    // The boss comes first, then the enemy at 8 as the farthest. The third bolt returns to the
    // boss, whose 7 exceeds the 5 and 3 of the others.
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

TEST_F(NamedKits, SwartMarkDoesNotComeBackWithAReusedEnemy)
{
    SetParameters("8", R"({"range": 7, "damage": 100, "target_amount": 5})");
    BaseCharacter& owl = Start({"8"});
    Put({4, 0});
    CastActive(owl);
    // Bolts are still owed to the marked enemy here. The newcomer may be the same object reused,
    // and must inherit neither mark nor damage.
    EnemyManager::Instance().ClearAllFieldEnemy();
    Frames(2);
    const BaseEnemy& newcomer = Put({4, 0});
    EXPECT_TRUE(Live("Swart_Active_Effect").empty());
    world.Run(2);
    EXPECT_EQ(Lost(newcomer), 0);
}

TEST_F(NamedKits, SwartSmokeWeakensOnlyThoseItLandsOnAndChokesLatecomers)
{
    SetParameters("enhance_8", R"({"range": 7, "damage": 120, "damage_range": 1,
        "dot_duration": 2.5, "dot_term": 1, "dot_value": 20, "buff_value": 15})");
    BaseCharacter& owl = Start({"8"});
    const BaseEnemy& struck = Put({5, 0});
    CastEnhance(owl);
    world.Run(1.5);
    // In the smoke after it has landed: two of the three ticks, and no weakening, which comes with
    // the hit.
    const BaseEnemy& late = Put({5.9f, 0});
    world.Run(4);
    EXPECT_EQ(Lost(struck), 120 + 3 * 20);
    EXPECT_EQ(struck.GetBuffValue(Dec_Attack), 15);
    EXPECT_EQ(Lost(late), 2 * 20);
    EXPECT_FALSE(late.CheckBuff(Dec_Attack));
}

} // namespace
