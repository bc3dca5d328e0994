/*
 * Checks the skills of heroes 1, 2 and 3: whom they reach, when they strike and how long they
 * last. Parameters are set before Start, enemies are placed around the cast, and the world is
 * advanced by seconds or by single steps where the exact moment matters.
 */
#include "support/SkillBattle.h"

using enum E::BuffType;

namespace {

using BardTuxedoTrooper = SkillBattle;

TEST_F(BardTuxedoTrooper, BardHealsByTheSturdiestAndBuffsOnlyItsNeighbours)
{
    // The heal is 10 percent of the highest hp in the party: 500 from the 5000 given to hero 4.
    SetParameters("1", R"({"recovery_base_type": "ally_hp_top", "recovery_value": 10,
        "buff_inc_atk_value": 25, "buff_inc_crit_chance_value": 30, "buff_duration": 2})");
    tables.Set(E::Chart::Char_list, "4", R"({"hp": 5000})");
    // Slots form a ring, so the sixth neighbours the first. HeroAt skips the empty slots, which
    // makes the hero in the sixth slot member 3.
    BaseCharacter& bard = Start({"1", "2", "4", "", "", "3"});
    WoundKeep(0.5f);
    const BigInt wounded = Keep().Hp();

    CastActive(bard);
    EXPECT_EQ(Keep().Hp() - wounded, 500);
    for (const auto [member, isBuffed] : {std::pair{0, false}, {1, true}, {2, false}, {3, true}}) {
        EXPECT_EQ(HeroAt(member).GetBuffValue(Inc_Attack), isBuffed ? 25 : 0);
        EXPECT_EQ(HeroAt(member).GetBuffValue(Inc_Critical_Chance), isBuffed ? 30 : 0);
    }
}

TEST_F(BardTuxedoTrooper, BardKeepsItsCountUntilItCanAimAndThenPierces)
{
    SetParameters("enhance_1", R"({"range": 7, "damage": 180})");
    BaseCharacter& bard = Start({"1"});
    Put({-7.2f, 0});
    CastEnhance(bard);
    EXPECT_TRUE(EnhanceOf(bard).CanActive());

    const EnemyList line = {Put({3.5f, 0}), Put({5.5f, 0}), Put({9, 0})};
    // Activates without charging again: the failed attempt must have kept its count.
    EnhanceOf(bard).Activate();
    EXPECT_FALSE(EnhanceOf(bard).CanActive());
    world.Run(2);
    EXPECT_EQ(Lost(*line[0]), 180);
    EXPECT_EQ(Lost(*line[1]), 180);
    EXPECT_EQ(Lost(*line[2]), 0);
}

TEST_F(BardTuxedoTrooper, TuxedoWhirlwindStrikesFirstAndEndsAnIntervalAfterItsLast)
{
    SetParameters("2", R"({"range": 4, "damage": 70, "damage_interval": 0.5, "attack_number": 3})");
    BaseCharacter& cat = Start({"2"});
    const BaseEnemy& early = Put({3, 0});
    CastActive(cat);
    EXPECT_EQ(Lost(early), 70);

    const BaseEnemy& late = Put({-3, 0});
    // Three strikes 0.5 apart plus a closing interval last 1.5 seconds, or 75 steps of 0.02, so
    // the normal attack is still stopped at step 74.
    Steps(74);
    EXPECT_TRUE(ActiveOf(cat).GetOwnerNormalAttackStop());
    Steps(1);
    EXPECT_FALSE(ActiveOf(cat).GetOwnerNormalAttackStop());
    EXPECT_EQ(Lost(early), 210);
    EXPECT_EQ(Lost(late), 140);
}

TEST_F(BardTuxedoTrooper, TrooperRayReachesPastItsRangeAndMarksOnce)
{
    SetParameters("3", R"({"range": 5, "damage": 300, "buff_value": 10})");
    BaseCharacter& trooper = Start({"3"});
    const EnemyList foes = {Put({4.5f, 0}), Put({8.5f, 0}), Put({8.5f, 3}), Put({11, 0})};
    CastActive(trooper);
    CastActive(trooper);
    // The first ray does 300 and leaves a 10 percent mark, so the second does 330. The mark stays
    // at 10 instead of stacking.
    EXPECT_EQ(Lost(*foes[0]), 630);
    EXPECT_EQ(Lost(*foes[1]), 630);
    EXPECT_EQ(Lost(*foes[2]) + Lost(*foes[3]), 0);
    EXPECT_EQ(foes[0]->GetBuffValue(Inc_Damage), 10);
}

TEST_F(BardTuxedoTrooper, TrooperFlareStunsFromItsFirstFrameAndLatecomersForWhatIsLeft)
{
    SetParameters(
        "enhance_3", R"({"range": 6, "damage": 150, "damage_range": 2, "stun_duration": 2})");
    BaseCharacter& trooper = Start({"3"});
    const BaseEnemy& target = Put({5, 0});
    CastEnhance(trooper);
    Steps(10);
    EXPECT_TRUE(target.CheckBuff(Stun));
    EXPECT_EQ(Lost(target), 0);

    Steps(40);
    EXPECT_EQ(Lost(target), 150);
    const BaseEnemy& latecomer = Put({6.2f, 0});
    Steps(60);
    // The 2 second stun is 100 steps from the start of the flare. This enemy came at step 50, is
    // still stunned at 110 and free at 120; a full stun of its own would have lasted to 150.
    EXPECT_TRUE(latecomer.CheckBuff(Stun));
    Steps(10);
    EXPECT_FALSE(latecomer.CheckBuff(Stun));
    EXPECT_EQ(Lost(latecomer), 0);
}

} // namespace
