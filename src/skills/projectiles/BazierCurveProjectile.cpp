/*
 * Throws an object along an arc to a fixed point and hands the enemies found there to a callback.
 * The setters fill in the flight, Activate starts the tween, and its completion leads through Land
 * to Deactivate. Destination, duration and radius outlast a flight, while the callback does not.
 */
#include "skills/projectiles/BazierCurveProjectile.h"

#include "engine/scene/Clock.h"
#include "engine/scene/DataReader.h"
#include "engine/tween/Tween.h"
#include "skills/effects/Effects.h"

using namespace Skill::Utility;

BazierCurveProjectile& BazierCurveProjectile::SetTarget(const BaseEnemy& enemy)
{
    return SetDestPosition(enemy.Position());
}

BazierCurveProjectile& BazierCurveProjectile::SetDestPosition(Vec2 point)
{
    descPosition = point;
    return *this;
}

BazierCurveProjectile& BazierCurveProjectile::SetDuration(float seconds)
{
    duration = seconds;
    return *this;
}

BazierCurveProjectile& BazierCurveProjectile::SetDamageRange(float radius)
{
    range = radius;
    return *this;
}

BazierCurveProjectile& BazierCurveProjectile::SetDestAction(ImpactAction action)
{
    destAction = std::move(action);
    return *this;
}

void BazierCurveProjectile::Activate()
{
    constexpr float JumpHeight = 3;
    GetObject().SetRotation(RotationToward(descPosition - GetObject().Position()));
    checkTime = 0;
    Tween::Jump(this, GetObject(), descPosition, JumpHeight, 1, duration)
        .SetEase(curve)
        .OnComplete([this] { Land(); });
}

// Drops the action without running it, so a projectile called back in mid-flight reports no
// impact.
void BazierCurveProjectile::Deactivate()
{
    destAction = {};
    Despawn(GetObject());
}

void BazierCurveProjectile::Read(const DataReader& data)
{
    duration = data["duration"].Float(duration);
    curve = Curve::Read(data["curve"]);
    scaleCurve = Curve::Read(data["scaleCurve"]);
}

void BazierCurveProjectile::Update()
{
    checkTime += Clock::Current().DeltaTime();
    // The curve is read by seconds, not by the share of the flight done: in a jump of 2 seconds, a
    // key at 1 is reached halfway. Without keys the scale is left alone.
    if (!scaleCurve.keys.empty())
        GetObject().SetLocalScale(scaleCurve.Evaluate(checkTime));
}

void BazierCurveProjectile::Land()
{
    // Emptying the member before the call keeps one landing from being reported twice.
    if (const ImpactAction action = std::exchange(destAction, {}))
        action(descPosition, GetOverlapEnemyListByCircle(descPosition, range));
    Deactivate();
}
