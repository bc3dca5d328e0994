/*
 * Shoots volleys of arrows from one coroutine and drops a delayed blow from another. The active
 * skill keeps a list of enemies already hit, which the arrows of all its volleys share and Cast
 * empties. The enhance skill fixes its spot at the cast, plays out the rain, and strikes the
 * circle once when the rain is over.
 */
#include "skills/kits/Kit19.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr int Impacts = 10;
/// The first few come slowly, and the rest all but together.
constexpr int RangingShots = 2;
// Two pauses of this length and eight of RainPause put the blow 0.74 seconds after the first
// impact.
constexpr float RangingPause = 0.25f;
constexpr float RainPause = 0.03f;

} // namespace

void Active_19_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    second_damage = row.Float("second_damage");
    shot_amount = row.Int("shot_amount");
    projectile_amount = row.Int("projectile_amount");
    shot_delay = row.Float("shot_delay");
    attack_range = row.Float("attack_range");
}

void Active_19_Skill::Cast()
{
    // Must happen before the first arrow flies, or enemies hit by the last cast would take
    // second_damage from the start.
    preTargetList.clear();
    StartRoutine(CoShot());
}

Routine Active_19_Skill::CoShot()
{
    PlaySound("Attack_Skill_Active_Bowmeow");
    TrackedPosition target;
    Vec2 lastTargetCenter;
    for (int volley = 0; volley < shot_amount; ++volley) {
        // After a defeat the archer stays still until the next stage begins.
        if (HasFortressFallen())
            co_return;
        // When no one can be drawn, the former target's tracked position stays in use, and the
        // volleys go on.
        if (const Ref<BaseEnemy> drawn = RandomTarget())
            target = TrackedPosition(*drawn);
        // Volleys 0 and 1 share one aim, 2 and 3 the next. An enemy drawn on an odd volley matters
        // only if the following draw finds no one.
        if (volley % 2 == 0)
            lastTargetCenter = target.Get();
        SwingAt(lastTargetCenter);
        FireFan(ShotAt("Active_19_Effect", lastTargetCenter, /*pierces=*/false), projectile_amount,
            attack_range, [this](BaseEnemy& enemy) { OnArrowHit(enemy); });
        co_await Fixed::WaitForSeconds(shot_delay);
    }
    Deactivate();
}

// An enemy joins the list only when Hit returns true. With a damage of 100 and a second_damage of
// 40, three arrows on one enemy do 100, 40 and 40.
void Active_19_Skill::OnArrowHit(BaseEnemy& enemy)
{
    if (std::ranges::find(preTargetList, Ref(enemy)) != preTargetList.end())
        Hit(enemy, second_damage);
    else if (Hit(enemy, damage))
        preTargetList.emplace_back(enemy);
}

void Enhance_19_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    buff_dec_atk_duration = row.Float("buff_dec_atk_duration");
    buff_dec_atk_value = row.Float("buff_dec_atk_value");
    buff_inc_atk_duration = row.Float("buff_inc_atk_duration");
    buff_inc_atk_value = row.Float("buff_inc_atk_value");
}

void Enhance_19_Skill::Cast()
{
    // The archer's buff starts at the cast and does not wait for the rain.
    BuffSelf(E::BuffType::Inc_Attack, buff_inc_atk_duration, buff_inc_atk_value);
    StartRoutine(CoCreateEffect(RandomTarget()->Position()));
}

Routine Enhance_19_Skill::CoCreateEffect(Vec2 point)
{
    PlaySound("Attack_Skill_Enhanced_Bowmeow");
    AtGameSpeed(SpawnArea("Enhance_19_Area", point, damage_range));
    for (int impact = 0; impact < Impacts; ++impact) {
        // These impacts are for show and hit no one; they are strewn over the same circle that the
        // blow strikes.
        SpawnEffect("Enhance_19_Effect", Scatter(point, damage_range));
        co_await Fixed::WaitForSeconds(impact < RangingShots ? RangingPause : RainPause);
    }
    CircleBlast("Enhance_19_Blow", point, damage_range, damage,
        Inflicting(E::BuffType::Dec_Attack, buff_dec_atk_duration, buff_dec_atk_value));
}
