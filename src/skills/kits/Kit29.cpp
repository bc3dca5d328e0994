/*
 * Sends moons that burst on landing, and crescents that circle outward from the fortress. The
 * active skill stays active for the length of the flight: Cast launches every moon, keeps the last
 * tween and leaves Deactivate to CoEndAfter. The enhanced skill hands everything to components and
 * timers, and its Cast is done once they are set up.
 */
#include "skills/kits/Kit29.h"

#include "engine/animation/Keyframes.h"
#include "skills/areas/RotateAndMoveAway.h"
#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float MoonFlightSeconds = 1.5f;

constexpr float StartDistance = 2;
// One turn round the fortress takes 3.6 s.
constexpr float OrbitDegreesPerSecond = 100;
constexpr float SpinDegreesPerSecond = 300;
constexpr float OutwardSpeed = 1;

} // namespace

void Active_29_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    projectile_amount = row.Int("projectile_amount");
    sub_damage = row.Float("sub_damage");
    sub_projectile_amount = row.Int("sub_projectile_amount");
    sub_projectile_range = row.Float("sub_projectile_range");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
}

void Active_29_Skill::Cast()
{
    // They all take equally long.
    Tween flight;
    // Later moons overwrite the handle, which is enough because the last one launched is also the
    // last to land.
    for (int i = 0; i < projectile_amount; ++i)
        flight = LaunchMoon(RandomTarget()->Position());
    BuffSelf(E::BuffType::Inc_Critical_Chance, buff_duration, buff_value);
    StartRoutine(CoEndAfter(flight));
}

Tween Active_29_Skill::LaunchMoon(Vec2 dest)
{
    Object& moon = SpawnEffect("Active_29_Effect", Muzzle(), dest - Muzzle());
    // The tween outlives Cast, so dest is copied and the moon held by Ref. Despawn stands outside
    // Guarded, so the moon is removed whether or not the guard lets Burst run.
    return Tween::Move(&ComponentOf<Keyframes>(moon), moon, dest, MoonFlightSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete([moon = Ref(moon), burst = Guarded([this, dest] { Burst(dest); })] {
            burst();
            Despawn(moon);
        });
}

void Active_29_Skill::Burst(Vec2 point) const
{
    CircleBlast("Active_29_End", point, damage_range, damage);
    FireRing({.effect = "Active_29_Sub_Effect",
                 .from = point,
                 .direction = {1, 0},
                 .reach = sub_projectile_range,
                 .pierces = true,
                 .reachFromStart = true},
        sub_projectile_amount, Hitting(sub_damage));
}

// Takes the tween by value, so the coroutine keeps its own handle after Cast's local is gone.
Routine Active_29_Skill::CoEndAfter(Tween flight)
{
    co_await flight;
    Deactivate();
}

void Enhance_29_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    projectile_amount = row.Int("projectile_amount");
    projectile_life_time = row.Float("projectile_life_time");
    dot_duration = row.Float("dot_duration");
    dot_interval = row.Float("dot_interval");
    dot_damage = row.Float("dot_damage");
}

void Enhance_29_Skill::Cast()
{
    const EnemyAction cut = Hitting(damage, Burning(dot_damage, dot_duration, dot_interval));
    // StartDistance places the crescents and is also given to the orbit; the two must agree, or a
    // crescent could jump when it starts to move.
    for (const Vec2 point : GetAwayPosition(FortressPosition(), projectile_amount, StartDistance)) {
        Object& crescent = SpawnEffect("Enhance_29_Effect", point);
        ComponentOf<RotateAndMoveAway>(crescent)
            .Initialize()
            .SetCenterPoint(FortressPosition())
            .SetStartDistance(StartDistance)
            .SetAwayRotateSpeed(OrbitDegreesPerSecond)
            .SetRotateSpeed(SpinDegreesPerSecond)
            .SetAwaySpeed(OutwardSpeed)
            .SetHitAction(cut)
            .Activate();
        DespawnAfter(crescent, projectile_life_time);
    }
}
