/*
 * Checks the numbers and the timing of fights in a plain battle. Most tests call Begin for the
 * party and the fortress, add a dummy enemy, hit or buff it and let the world run for a set time.
 * The expected values rest on a dummy with 1000 health and 100 attack, so changing those changes
 * the results here. Waits are chosen to end just before or after a buff does.
 */
#include "battle/PlainBattle.h"
#include "battle/combat/DamageCalculator.h"
#include "battle/enemies/EnemyMovement.h"
#include "player/records/PlayerCommonStatLevelInformation.h"
#include "player/records/PlayerInformation.h"

using enum E::BuffType;

class Combat : public PlainBattle {};

TEST_F(Combat, RawDamageFollowsSkillCriticalAndDefence)
{
    const BigInt huge = BigInt::Pow(10, 60);
    struct Case {
        S::StatInfo attacker;
        BigInt defence;
        float skill;
        BigInt damage;
    };
    // A skill of zero or less is a plain hit. The critical bonus is added to the skill's
    // percentage, 300 + 50 = 350, and not multiplied with it. Defence counts by its ratio to the
    // attack: twice the attack halves the hit, for 100 as for 10^60. The result does not fall
    // below 1, even with no attack at all.
    for (const Case& hit : std::vector<Case>{
             {{.attack = 100}, 0, -5, 100},
             {{.attack = 100}, 0, 200, 200},
             {{.attack = 100, .critical_chance = 100, .critical_damage = 50}, 0, 300, 350},
             {{.attack = 100}, 200, 0, 50},
             {{.attack = 100}, huge, 0, 1},
             {{.attack = huge}, huge * 2, 0, huge / 2},
             {{.attack = 0}, 0, 0, 1},
         }) {
        EXPECT_EQ(
            DamageCalculator::GetTotalDamage(hit.attacker, {.defence = hit.defence}, hit.skill)
                .damage,
            hit.damage);
    }
}

TEST_F(Combat, EnemyStatsGrowWithLevelAndBalance)
{
    Begin();
    // Level 3 doubles both base values; the balance then makes 1000 x 2 x 1.5 = 3000 health and
    // 100 x 2 x 0.8 = 160 attack.
    const BaseEnemy& enemy = AddDummy(FarAway, 3, 150, 80);
    EXPECT_EQ(enemy.Hp(), 3000);
    EXPECT_EQ(enemy.Stat().attack, 160);
}

TEST_F(Combat, HitsTakeTheSendersBonusesAndTheReceiversBuffs)
{
    Begin();
    BaseEnemy& enemy = AddDummy(FarAway);
    const S::StatInfo sender{
        .attack = 100, .enhance_additive_damage = 70, .skill_additive_damage = 30};
    // A plain hit takes neither bonus. The skill of 120 gains 30 and deals 150, and with the flag
    // set the 70 alone decides.
    EXPECT_EQ(enemy.RecieveDamage(sender, 0, false), 100);
    EXPECT_EQ(enemy.RecieveDamage(sender, 120, false), 150);
    EXPECT_EQ(enemy.RecieveDamage(sender, 0, true), 70);

    // 100 x 1.2 for the raised damage, x 0.5 for the barrier, is 60.
    enemy.AddBuff(Inc_Damage, HeroAt(), 9, 20);
    enemy.AddBuff(Barrior, HeroAt(), 9, 0.5f);
    EXPECT_EQ(enemy.RecieveDamage(sender, 0, false), 60);
    // Another name makes it a second barrier beside the first, 1.3 together. The hits so far sum
    // to 380, hence the 620 left.
    enemy.AddBuff(Barrior, HeroAt(), 9, 0.8f, "second");
    EXPECT_EQ(enemy.RecieveDamage(sender, 0, false), 0) << "a barrier above 1 must not heal";
    EXPECT_EQ(enemy.Hp(), 620);
}

TEST_F(Combat, TheBossBonusCountsOnlyAgainstABoss)
{
    Begin();
    const S::StatInfo sender{.attack = 100, .boss_additive_damage = 20};
    // Signed up with the dummy's row, so that just the template makes it a boss.
    BaseEnemy& boss = *PoolManager::Instance().Spawn<BaseEnemy>("2000_boss_ogre_front", FarAway);
    EnemyManager::Instance().SignUpEnemy(boss, "dummy");
    EXPECT_EQ(boss.RecieveDamage(sender, 0, false), 120);
    EXPECT_EQ(AddDummy(FarAway).RecieveDamage(sender, 0, false), 100);
}

TEST_F(Combat, BuffsStackAcrossCastersAndRefreshWithinOne)
{
    Begin({"3", "1"});
    BaseEnemy& enemy = AddDummy(FarAway);
    // Two casters add up, 70 + 60 = 130, but the value stops at 100.
    enemy.AddBuff(Dec_Attack, HeroAt(0), 1, 70);
    enemy.AddBuff(Dec_Attack, HeroAt(1), 1, 60, "null");
    EXPECT_EQ(enemy.GetBuffValue(Dec_Attack), 100);

    world.Run(0.6);
    // The same caster's buff is replaced and its second starts again. At 1.2 s the other hero's
    // has run out and 30 is left; at 1.8 s this one has ended too.
    enemy.AddBuff(Dec_Attack, HeroAt(0), 1, 30);
    world.Run(0.6);
    EXPECT_EQ(enemy.Stat().attack, 70);
    world.Run(0.6);
    EXPECT_FALSE(enemy.CheckBuff(Dec_Attack));
    EXPECT_EQ(enemy.Stat().attack, 100);
}

TEST_F(Combat, AnEnemyDiesOnceAndItsSuccessorIsAnother)
{
    Begin();
    int deaths = 0;
    EnemyManager::Instance().EnemyDeathEvent.Subscribe([&] { ++deaths; });
    const Ref<BaseEnemy> first = AddDummy(FarAway);
    first->AddBuff(Stun, HeroAt(), 9, 0);
    // Three ticks of 300 leave the enemy 100 health, and the fourth kills it. A hit after that
    // deals nothing and counts no second death.
    first->StartRoutine(first->CoDotDeal(HeroAt(), {.attack = 300}, 100, 1, 0.3f));
    world.Run(1.3);
    EXPECT_EQ(first->RecieveDamage({.attack = 300}, 0, false), 0);
    EXPECT_EQ(deaths, 1) << "a second's damage at 0.3 s is four ticks";
    EXPECT_EQ(EnemyManager::Instance().cumulativeIdleKillAmount, 1);
    EXPECT_EQ(PoolManager::Instance().GetSpawnCount("VFX_Stun"), 0);

    // Even if the pool hands out the same object again, the old reference must stay dead and the
    // stun must not carry over.
    const BaseEnemy& second = AddDummy(FarAway);
    EXPECT_FALSE(BaseEnemy::IsAlive(first));
    EXPECT_FALSE(second.CheckBuff(Stun));
}

TEST_F(Combat, EnemiesWalkToTheWallAndStrikeUnlessStunned)
{
    // At speed 4 the enemy could cover 8 units in two seconds and so reaches the wall from 6. The
    // large health keeps it alive throughout.
    tables.Set(
        E::Chart::Enemy_list, "dummy", R"({"move_speed": 4, "atk_range": 0, "hp": 1000000})");
    Begin();
    BaseEnemy& enemy = AddDummy({6, 0});
    world.Run(2);
    EXPECT_EQ(enemy.EnemyState, BaseEnemy::State::Attack);
    EXPECT_GT(Keep().TotalDamaged(), 0);

    enemy.NuckBack({-1, 0}, 2);
    world.Run(0.1);
    EXPECT_EQ(enemy.EnemyState, BaseEnemy::State::Attack) << "never shoved onto the fortress";

    enemy.AddBuff(Stun, HeroAt(), 3, 0);
    // One frame lets the stun take hold before the damage is noted; the 2.5 s after it stay within
    // the stun's 3.
    Frames(1);
    const BigInt damage = Keep().TotalDamaged();
    world.Run(2.5);
    EXPECT_EQ(Keep().TotalDamaged(), damage);
}

TEST_F(Combat, HeroesMeasureRangeFromTheFortressAndCountDamageOnceTheMeterOpens)
{
    Begin();
    const float range = HeroAt().GetAttackRange();
    // Half a unit within the range on one side, while the other dummy stands just beyond it on the
    // other.
    const BaseEnemy& near = AddDummy({-(range - 0.5f), 0});
    AddDummy({range + 0.2f, -0.5f});
    EXPECT_EQ(HeroAt().FindNearestTarget(), &near);

    world.Run(1.5);
    EXPECT_LT(near.Hp(), near.MaxHp());
    EXPECT_EQ(HeroAt().GetTotalDeal(), 0);
    // Until this level the hits hurt the enemy but add nothing to the hero's total.
    Player().guide_quest_level = BaseCharacter::DamageMeterGuideLevel;
    world.Run(1.5);
    EXPECT_GT(HeroAt().GetTotalDeal(), 0);
}

TEST_F(Combat, NeighboursAreFoundBySlotGoingRound)
{
    // HeroAt counts the filled slots, here 0, 3 and 5. Slots 5 and 0 are neighbours, and an empty
    // slot gives null: it is not skipped to reach the next hero.
    Begin({"3", "", "", "2", "", "1"});
    const CharacterManager& party = CharacterManager::Instance();
    EXPECT_EQ(party.GetNearCharacter(HeroAt(0), true), &HeroAt(2));
    EXPECT_EQ(party.GetNearCharacter(HeroAt(2), false), &HeroAt(0));
    EXPECT_EQ(party.GetNearCharacter(HeroAt(1), false), nullptr);
}

TEST_F(Combat, TheFortressKeepsItsDamageThroughGrowthAndHealsToNoMoreThanFull)
{
    Begin();
    const BigInt taken = Keep().RecieveDamage({.attack = 400}, 0, false);
    const BigInt before = Keep().MaxHp();
    PlayerUtil::GetPlayerCommonStatLevel().hp_level += 10;
    InGameManager::Instance().OpenCombatPowerUp();
    EXPECT_GT(Keep().MaxHp(), before);
    // Growth keeps the lost amount, not the share of health that is left.
    EXPECT_EQ(Keep().Hp(), Keep().MaxHp() - taken);
    Keep().Recovery(90.0f);
    EXPECT_EQ(Keep().TotalDamaged(), 0);
}

TEST_F(Combat, AnUndyingFortressSurvivesRefreshesAndFallsWhenThatEnds)
{
    Begin();
    Keep().AddBuff(UnDead, HeroAt(), 1, 0);
    Keep().RecieveDamage({.attack = 1'000'000}, 0, false);
    // A further buff refreshes the stats, which must not end the protection or move the health
    // from 1.
    Keep().AddBuff(Inc_Defence, HeroAt(), 5, 10);
    EXPECT_EQ(Keep().Hp(), 1);
    EXPECT_TRUE(InGameManager::IsGamePlay());
    // Just past the one second of protection, the fortress falls without another hit.
    world.Run(1.1);
    EXPECT_FALSE(InGameManager::IsGamePlay());
    WaitOutStageChange();
    EXPECT_EQ(Keep().Hp(), Keep().MaxHp());
}
