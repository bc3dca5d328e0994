/*
 * Runs two skills as coroutines spread over time. The active one throws its volleys at even
 * intervals, then buffs the neighbours and deactivates, unless the fortress falls first. The
 * enhanced one starts a separate routine for each falling icicle, and those routines share
 * dotTargetList with the frostbite ticks that begin after the last spawn.
 */
#include "skills/kits/Kunai.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float IcicleFallSeconds = 0.6f;

} // namespace

void AshW::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    attack_range = row.Float("attack_range");
    damage = row.Float("damage");
    duration = row.Float("duration");
    shot_amount = row.Int("shot_amount");
    projectile_amount = row.Int("projectile_amount");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
    buff_inc_crit_chance_duration = row.Float("buff_inc_crit_chance_duration");
    buff_inc_crit_chance_value = row.Float("buff_inc_crit_chance_value");
}

void AshW::Cast()
{
    // Targets() must hold an enemy here, as front() is read without a check. This gives the first
    // volley a point to aim at even if NearestTarget() finds nobody.
    lastTargetCenter = Targets().front()->Position();
    StartRoutine(CoShot());
}

Routine AshW::CoShot()
{
    for (int volley = 0; volley < shot_amount; ++volley) {
        // Asked before each volley, since the fortress may fall during the wait. Leaving here
        // skips the buff as well.
        if (HasFortressFallen())
            co_return;
        ThrowVolley();
        // With a duration of 2 and 4 shots, volleys leave 0.5 s apart. The wait also follows the
        // last volley, so the buff comes at the full 2 s.
        co_await Fixed::WaitForSeconds(duration / static_cast<float>(shot_amount));
    }
    // Its keys say chance, but it is the damage that rises.
    BuffNeighbours(E::BuffType::Inc_Critical_Damage, buff_inc_crit_chance_duration,
        buff_inc_crit_chance_value);
    Deactivate();
}

void AshW::ThrowVolley()
{
    if (const Ref<BaseEnemy> target = NearestTarget())
        lastTargetCenter = target->Center();
    SwingAt(lastTargetCenter);
    PlaySound("Attack_Skill_Active_Coonai");
    FireFan(ShotAt("AshWProjectile", lastTargetCenter, /*pierces=*/true), projectile_amount,
        attack_range, Hitting(damage, Slowing(buff_duration, buff_value)));
}

void KunaiEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    icicle_amount = row.Int("icicle_amount");
    icicle_spawn_delay = row.Float("icicle_spawn_delay");
    damage = row.Float("damage");
    icicle_damage_range = row.Float("icicle_damage_range");
    dot_duration = row.Float("dot_duration");
    dot_term = row.Float("dot_term");
    dot_value = row.Float("dot_value");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
}

void KunaiEnhanceSkill::Cast()
{
    PlaySound("Attack_Skill_Enhanced_Coonai");
    // Without this, enemies frozen by the previous cast would take this cast's frostbite too.
    dotTargetList.clear();
    StartRoutine(CreateIcicle());
}

Routine KunaiEnhanceSkill::CreateIcicle()
{
    for (int i = 0; i < icicle_amount && HasTargets(); ++i) {
        // The position is copied now, so the icicle falls where the enemy stood and not where it
        // has walked to. Running the fall as its own routine keeps it from lengthening the spawn
        // delay.
        StartRoutine(CoDelayDamage(RandomTarget()->Position()));
        co_await Fixed::WaitForSeconds(icicle_spawn_delay);
    }
    // The list is read afresh at each tick, so icicles still falling when this wait begins can add
    // their victims for later ticks.
    co_await WaitThenTick(TicksRoundedUp(dot_duration, dot_term), dot_term,
        [this] { HitAll(dotTargetList, dot_value); });
}

Routine KunaiEnhanceSkill::CoDelayDamage(Vec2 position)
{
    AtGameSpeed(SpawnArea("Icicle", position, icicle_damage_range));
    co_await Fixed::WaitForSeconds(IcicleFallSeconds);
    ShakeCamera(1, 1);
    // Strikes whoever is in the circle at landing. An enemy caught by two icicles gets two
    // entries, and HitAll() is then handed it twice per tick.
    HitCircle(position, icicle_damage_range, damage, [this](BaseEnemy& survivor) {
        Slow(survivor, buff_duration, buff_value);
        Buff(survivor, E::BuffType::Freeze, dot_duration);
        dotTargetList.emplace_back(survivor);
    });
    SpawnArea("VFX_ice_drop_remaining", position, icicle_damage_range);
}
