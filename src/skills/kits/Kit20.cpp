/*
 * Fires a comet that a coroutine enlarges in flight, and lays a fixed beam that strikes at
 * intervals. In the active skill the projectile deals the damage by itself, while the coroutine
 * changes its size and must cope with its vanishing. In the enhance skill one set of points,
 * worked out from the wall's edge, serves the picture, and the same edge and direction serve the
 * hits.
 */
#include "skills/kits/Kit20.h"

#include "skills/framework/Kit.h"
#include "skills/projectiles/Projectile.h"

using namespace Skill::Utility;

namespace {

// The beam is shown this long before it first hurts, so its effect must live longer by the same
// time.
constexpr float GatherSeconds = 0.2f;

} // namespace

void Active_20_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    resize_ratio = row.Float("resize_ratio");
    projectile_max_distance = row.Float("projectile_max_distance");
    resize_amount = row.Int("resize_amount");
}

void Active_20_Skill::Cast()
{
    const Ref<BaseEnemy> target = NearestTargetOrCancel();
    // Leaves before anything is fired, so the routine below always gets a comet.
    if (!target)
        return;
    const Projectile& comet = FireShot({.effect = "Active_20_Effect",
                                           .from = Muzzle(),
                                           .direction = target->Center() - Muzzle(),
                                           .reach = projectile_max_distance,
                                           .pierces = true},
        Hitting(damage));
    Deactivate();
    // The flight time is reach over speed: 20 units at 10 a second take 2 seconds, which CoGrow
    // splits evenly among its steps.
    StartRoutine(CoGrow(comet.GetObject(), projectile_max_distance / comet.GetMoveSpeed()));
}

Routine Active_20_Skill::CoGrow(Ref<Object> comet, float flightSeconds)
{
    // The comet may be gone after any wait, so it is checked before each step. A resize_amount of
    // 0 skips the loop, and with it the division below.
    for (int step = 1; step <= resize_amount && comet && comet->IsActive(); ++step) {
        // The first step already gives twice the ratio: 0.5 makes 1, 1.5, 2 and so on.
        const float scale = resize_ratio + resize_ratio * static_cast<float>(step);
        comet->SetLocalScale(scale);
        SpawnArea("Active_20_Impact", comet->Position(), scale);
        ShakeCamera(0.8f, 1);
        co_await Fixed::WaitForSeconds(flightSeconds / static_cast<float>(resize_amount));
    }
}

void Enhance_20_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_x_size = row.Float("damage_x_size");
    damage_y_size = row.Float("damage_y_size");
    damage_duration = row.Float("damage_duration");
    damage_interval = row.Float("damage_interval");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
}

void Enhance_20_Skill::Cast()
{
    BuffParty(E::BuffType::Inc_Attack, buff_duration, buff_value);
    // The enemy serves to choose a point on the wall; the beam does not follow it afterwards.
    StartRoutine(CoCreateEffect(GetFortressEdgePoint(RandomTarget()->Center())));
}

Routine Enhance_20_Skill::CoCreateEffect(Vec2 edge)
{
    // A duration of 3 and an interval of 0.4 give 7 ticks, so the effect lasts 0.2 + 2.8 = 3
    // seconds.
    const int ticks = TicksRoundedDown(damage_duration, damage_interval);
    // The box is centred one unit beyond the wall, whatever its length.
    const Vec2 direction = (edge - OwnerCenter()).Normalized();
    const Vec2 middle = edge + direction;
    // With a length of 10 the beam runs from 4 units behind the edge to 6 beyond it.
    const Vec2 half = direction * (damage_y_size / 2);
    DespawnAfter(SpawnBeam("Enhance_20_Effect", middle - half, middle + half, damage_x_size),
        GatherSeconds + static_cast<float>(ticks) * damage_interval);

    co_await Fixed::WaitForSeconds(GatherSeconds);
    // Each tick searches the box anew, so enemies that step into the beam late are hurt as well.
    co_await TickThenWait(ticks, damage_interval, [this, edge, direction] {
        HitBox(edge, {damage_x_size, damage_y_size}, direction, damage);
    });
}
