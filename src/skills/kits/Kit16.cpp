/*
 * Turns a parameter row into a line of timed strikes and a single beam. The active skill hands its
 * work to a coroutine, which fixes a start and a direction once, then walks outward along that
 * line and rolls a stun for those it hits. The enhance skill does everything inside Cast and needs
 * no coroutine.
 */
#include "skills/kits/Kit16.h"

#include "engine/base/Random.h"
#include "skills/framework/Kit.h"

using namespace Skill::Utility;

void Active_16_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    attack_amount = row.Int("attack_amount");
    initial_damage = row.Float("initial_damage");
    damage_interval = row.Float("damage_interval");
    damage_delay = row.Float("damage_delay");
    damage_range = row.Float("damage_range");
    damage_area_distance = row.Float("damage_area_distance");
    stun_duration = row.Float("stun_duration");
    stun_probability = row.Float("stun_probability");
}

void Active_16_Skill::Cast()
{
    StartRoutine(CoDamage());
}

Routine Active_16_Skill::CoDamage()
{
    co_await NextFrame();
    const Ref<BaseEnemy> target = NearestTargetOrCancel();
    if (!target)
        co_return;
    // From here on the row depends on start and direction alone, so it keeps its course if the
    // target moves or dies.
    const Vec2 start = GetFortressEdgePoint(target->Position());
    const Vec2 direction = (target->Center() - OwnerCenter()).Normalized();
    SpawnEffect("Active_16_Effect", start, direction);

    for (int strike = 0; strike < attack_amount; ++strike) {
        const auto step = static_cast<float>(strike);
        // Strike 0 lands on start itself. With a damage_area_distance of 1.5, strike 2 lands 3
        // units further out.
        const Vec2 point = start + direction * (step * damage_area_distance);
        SpawnArea("Active_16_Spike", point, damage_range);
        const EnemyList enemies = GetOverlapEnemyListByCircle(point, damage_range);
        if (enemies.empty())
            continue;
        // The rise follows the place in the row, so strikes that found no one still count: with
        // 100 and 20, the third does 140 in either case.
        HitAll(enemies, initial_damage + damage_interval * step,
            [this](BaseEnemy& survivor) { RollForStun(survivor); });
        co_await Fixed::WaitForSeconds(damage_delay);
    }
    Deactivate();
}

void Active_16_Skill::RollForStun(BaseEnemy& enemy) const
{
    // The roll starts at 1, so a probability of 0 cannot stun, while 30 stuns on rolls of 1 to 30.
    const int roll = 1 + Random::Game().Range(0, 100);
    if (static_cast<float>(roll) <= stun_probability)
        Stun(enemy, stun_duration);
}

void Enhance_16_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    buff_dec_move_speed_duration = row.Float("buff_dec_move_speed_duration");
    buff_dec_move_speed_value = row.Float("buff_dec_move_speed_value");
    buff_inc_atk_duration = row.Float("buff_inc_atk_duration");
    buff_inc_atk_value = row.Float("buff_inc_atk_value");
    damage_x_size = row.Float("damage_x_size");
    damage_y_size = row.Float("damage_y_size");
}

void Enhance_16_Skill::Cast()
{
    if (const Ref<BaseEnemy> target = NearestTarget())
        ShineAt(target->Center());
    // Outside the if, so the party gets its attack even when there is no one to shine at.
    BuffParty(E::BuffType::Inc_Attack, buff_inc_atk_duration, buff_inc_atk_value);
}

void Enhance_16_Skill::ShineAt(Vec2 point) const
{
    // Half the beam's length, so that a box centred this far out begins at the muzzle: a
    // damage_y_size of 8 gives 4. How far off the enemy stands makes no difference.
    const Vec2 toMiddle = (point - Muzzle()).Normalized() * (damage_y_size / 2);
    LineBlast("Enhance_16_Effect", Muzzle(), {damage_x_size, damage_y_size}, toMiddle, damage,
        Slowing(buff_dec_move_speed_duration, buff_dec_move_speed_value));
}
