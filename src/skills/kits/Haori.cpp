/*
 * Casts flurries of slashes on fixed spots, and a fan of stunning blades. SwingSword's Cast
 * hastens the party whether or not an enemy is found, while CoDamageAction picks a spot for each
 * flurry, lets Swing strike it and ends the skill.
 */
#include "skills/kits/Haori.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

void SwingSword::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    swing_count = row.Int("swing_count");
    damage_range = row.Float("damage_range");
    damage = row.Float("damage");
    damage_interval = row.Float("damage_interval");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
    shot_amount = row.Int("shot_amount");
    shot_delay = row.Float("shot_delay");
}

void SwingSword::Cast()
{
    PlaySound("Attack_Skill_Active_Haori");
    StartRoutine(CoDamageAction());
    BuffParty(E::BuffType::Inc_AttackSpeed, buff_duration, buff_value);
}

Routine SwingSword::CoDamageAction()
{
    for (int shot = 0; shot < shot_amount; ++shot) {
        const Ref<BaseEnemy> target = NearestTarget();
        if (!target)
            break;
        // The spot is fixed for the whole flurry, so enemies can walk out of it or into it between
        // swings.
        const Vec2 spot = target->Center();
        co_await TickThenWait(swing_count, damage_interval, [this, spot] { Swing(spot); });
        // This adds to the interval after the last swing: 5 swings at 0.1 and a delay of 0.3 make
        // 0.8 seconds per flurry.
        co_await Fixed::WaitForSeconds(shot_delay);
    }
    Deactivate();
}

void SwingSword::Swing(Vec2 spot) const
{
    ShakeCamera(1, 1);
    const EnemyList enemies = GetOverlapEnemyListByCircle(spot, damage_range);
    // Each swing looks for enemies anew, and shows its effect only if it finds some.
    if (!enemies.empty())
        SpawnArea("Haori_Active_Effect", spot, damage_range);
    HitAll(enemies, damage);
}

void HaoriEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    projectile_amount = row.Int("projectile_amount");
    attack_range = row.Float("attack_range");
    stun_duration = row.Float("stun_duration");
}

void HaoriEnhanceSkill::Cast()
{
    PlaySound("Attack_Skill_Enhanced_Haori");
    const Ref<BaseEnemy> target = NearestTarget();
    if (!target)
        return;
    ShakeCamera(0.5f, 1);
    // Here attack_range is the chord from which FireFan works out its angle.
    FireFan(ShotAt("Haori_Enhance_Effect", target->Center(), /*pierces=*/true), projectile_amount,
        attack_range, Hitting(damage, Stunning(stun_duration)));
}
