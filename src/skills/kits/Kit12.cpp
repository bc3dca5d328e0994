/*
 * Throws a bomb that leaves a damaging area, and a volley of fireballs at one place. The bomb's
 * Cast only lobs it; Land is called on arrival with the point and the enemies there, and starts
 * the area's ticks. The volley's Cast spaces out calls to FireBall, whose damage waits for the end
 * of each flight.
 */
#include "skills/kits/Kit12.h"

#include "engine/base/Random.h"
#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float ScatterHeight = 0.8f;

} // namespace

void Active_12_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    bomb_delay = row.Float("bomb_delay");
    bomb_damage = row.Float("bomb_damage");
    bomb_damage_range = row.Float("bomb_damage_range");
    dot_duration = row.Float("dot_duration");
    dot_damage_range = row.Float("dot_damage_range");
    dot_damage_interval = row.Float("dot_damage_interval");
    dot_damage = row.Float("dot_damage");
}

void Active_12_Skill::Cast()
{
    const Ref<BaseEnemy> target = NearestTargetOrCancel();
    if (!target)
        return;
    PlaySound("Attack_Skill_Active_Trooper");
    Lob({.effect = "Active_12_Skill_Effect",
            .to = target->Center(),
            .radius = bomb_damage_range,
            .seconds = bomb_delay},
        std::bind_front(&Active_12_Skill::Land, this));
    // The skill ends with the throw, and does not wait for Land or its ticks.
    Deactivate();
}

void Active_12_Skill::Land(Vec2 point, const EnemyList& enemies)
{
    SpawnArea("Active_12_Skill_Blast", point, bomb_damage_range);
    DespawnAfter(SpawnArea("Active_12_Skill_Area_Effect", point, dot_damage_range), dot_duration);
    HitAll(enemies, bomb_damage, Inflicting(E::BuffType::Holding, dot_duration));
    // The first tick comes on landing: 3 seconds at 0.4 make 8 ticks, the last at 2.8. Each
    // searches the circle again, so enemies that enter later are hit too.
    StartRoutine(TickThenWait(TicksRoundedUp(dot_duration, dot_damage_interval),
        dot_damage_interval, [this, point] { HitCircle(point, dot_damage_range, dot_damage); }));
}

void Enhance_12_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    projectile_amount = row.Int("projectile_amount");
    damage_range = row.Float("damage_range");
    duration = row.Float("duration");
    dest_arrive_time = row.Float("dest_arrive_time");
}

void Enhance_12_Skill::Cast()
{
    const Ref<BaseEnemy> target = NearestTarget();
    if (!target)
        return;
    PlaySound("Attack_Skill_Enhanced_Trooper");
    // The bound of 1 keeps an amount of 0 from dividing by zero. A duration of 2 with 4 balls
    // gives one every 0.5 seconds.
    const float interval = duration / static_cast<float>(std::max(projectile_amount, 1));
    // The aim is captured once, so the volley does not follow the enemy.
    StartRoutine(TickThenWait(
        projectile_amount, interval, [this, aim = target->Position()] { FireBall(aim); }));
}

void Enhance_12_Skill::FireBall(Vec2 targetPosition)
{
    const Vec2 point = targetPosition +
        Vec2{Random::Game().Range(0.0f, damage_range), Random::Game().Range(0.0f, ScatterHeight)};
    owner->SetTargetCenter(point);
    Charge(
        "Enhance_12_Effect", Muzzle(), point, dest_arrive_time, {}, [this, targetPosition, point] {
            ShakeCamera(1, 1);
            // The blast is centred on the aimed place. Only the flight and the hit effect use the
            // scattered point.
            CircleBlast("Enhance_12_Area", targetPosition, damage_range, damage);
            SpawnEffect("Enhance_12_Hit", point);
        });
}
