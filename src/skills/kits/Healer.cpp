/*
 * Heals the fortress over time while buffing the party, and in the enhanced form fires a series of
 * bolts beside a single heal. Both Casts start a routine for the repeated part and do the rest at
 * once. CoRecovery ends the active skill when its heals are done; CreateProjectile fires from
 * directions gathered before its first wait.
 */
#include "skills/kits/Healer.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

void HealerActiveSkill::ReadParameters(SkillParameters& row)
{
    recovery_duration = row.Float("recovery_duration");
    recovery_term = row.Float("recovery_term");
    recovery_value = row.Float("recovery_value");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
    buff_inc_crit_chance_duration = row.Float("buff_inc_crit_chance_duration");
    buff_inc_crit_chance_value = row.Float("buff_inc_crit_chance_value");
}

void HealerActiveSkill::Cast()
{
    StartRoutine(CoRecovery());
    PlaySound("Attack_Skill_Active_Healer");
    DespawnAfter(SpawnEffect("Healer_Active_Effect", FortressPosition()), recovery_duration);
    BuffParty(E::BuffType::Inc_AttackSpeed, buff_duration, buff_value);
    BuffParty(E::BuffType::Inc_Critical_Chance, buff_inc_crit_chance_duration,
        buff_inc_crit_chance_value);
}

Routine HealerActiveSkill::CoRecovery()
{
    // Only whole terms count: 5 seconds with a term of 2 heal twice, at 0 and 2 seconds, and the
    // skill ends at 4.
    co_await TickThenWait(TicksRoundedDown(recovery_duration, recovery_term), recovery_term,
        [this] { HealFortress(recovery_value); });
    Deactivate();
}

void HealerEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    projectile_amount = row.Int("projectile_amount");
    projectile_delay = row.Float("projectile_delay");
    stun_duration = row.Float("stun_duration");
    recovery_value = row.Float("recovery_value");
    near_ally_cool_down_duration = row.Float("near_ally_cool_down_duration");
    near_ally_cool_down_value = row.Float("near_ally_cool_down_value");
}

void HealerEnhanceSkill::Cast()
{
    CoolDown();
    StartRoutine(CreateProjectile());
    PlaySound("Attack_Skill_Enhanced_Healer2");
    SpawnEffect("Healer_Enhance_Buff_Effect", FortressPosition());
    // This heal is measured against the sturdiest hero's health, unlike the repeated one in
    // CoRecovery, which passes the value alone.
    HealFortress(recovery_value, SturdiestHp());
}

void HealerEnhanceSkill::CoolDown() const
{
    // The effect on each neighbour lasts as long as the duration given to the cut below.
    for (const BaseCharacter* hero : Neighbours())
        DespawnAfter(SpawnEffect("Healer_Active_Near_Ally_Effect", hero->Center()),
            near_ally_cool_down_duration);
    CutNeighbourCoolDowns("HealerSkill", near_ally_cool_down_value, near_ally_cool_down_duration);
}

Routine HealerEnhanceSkill::CreateProjectile()
{
    // Every bolt is aimed now. Those left over follow the last.
    std::vector<Vec2> directions;
    // Directions run from the fortress, though the bolts leave from the owner, so each flies
    // parallel to the line from the fortress to its enemy.
    for (const Ref<BaseEnemy>& enemy : NearestFirst(Targets()))
        directions.push_back(enemy->Center() - FortressPosition());

    for (int bolt = 0; bolt < projectile_amount; ++bolt) {
        ShakeCamera(1, 1);
        PlaySound("Attack_Skill_Enhanced_Healer");
        // With 3 directions and 5 bolts the indices are 0, 1, 2, 2, 2.
        FireShot({.effect = "Healer_Enhance_Projecile",
                     .from = OwnerCenter(),
                     .direction = directions[std::min<std::size_t>(bolt, directions.size() - 1)],
                     .reach = range},
            Hitting(damage, Stunning(stun_duration)));
        co_await Fixed::WaitForSeconds(projectile_delay);
    }
}
