/*
 * Flies in a straight line to a fixed point by tween, reporting living enemies it touches and then
 * its arrival. The order of setters matters: speed and source come before the destination, which
 * works out rotation and duration from them.
 */
#include "skills/projectiles/TweenProjectile.h"

#include "engine/tween/Tween.h"
#include "skills/effects/Effects.h"

using namespace Skill::Utility;

TweenProjectile& TweenProjectile::Initialize()
{
    moveSpeed = 0;
    duration = 0;
    destAction = {};
    collisionAction = {};
    return *this;
}

TweenProjectile& TweenProjectile::SetMoveSpeed(float speed)
{
    moveSpeed = speed;
    return *this;
}

TweenProjectile& TweenProjectile::SetDestAction(std::function<void()> action)
{
    destAction = std::move(action);
    return *this;
}

TweenProjectile& TweenProjectile::SetCollsionAction(EnemyAction action)
{
    collisionAction = std::move(action);
    return *this;
}

TweenProjectile& TweenProjectile::SetSourcePostion(Vec2 point)
{
    GetObject().Teleport(point);
    return *this;
}

TweenProjectile& TweenProjectile::SetDestPosition(Vec2 point)
{
    const Vec2 way = point - GetObject().Position();
    GetObject().SetRotation(RotationToward(way));
    destPosition = point;
    // A way of 6 at speed 3 takes 2 seconds. With no speed set the duration is zero.
    duration = moveSpeed > 0 ? way.Length() / moveSpeed : 0;
    return *this;
}

// Call it after SetDestPosition, which would otherwise overwrite the value.
TweenProjectile& TweenProjectile::SetDuration(float seconds)
{
    duration = seconds;
    return *this;
}

void TweenProjectile::Activate()
{
    KillAllTweens();
    Tween::Move(this, GetObject(), destPosition, duration).SetEase(Ease::Linear).OnComplete([this] {
        Deactivate();
    });
}

void TweenProjectile::Deactivate()
{
    // Runs on every Deactivate, so ending the flight early triggers the arrival action too, though
    // only once.
    if (const auto action = std::exchange(destAction, {}))
        action();
    Despawn(GetObject());
}

void TweenProjectile::OnTriggerEnter(Collider& other)
{
    if (BaseEnemy* enemy = EnemyOf(other); enemy && enemy->IsAlive() && collisionAction)
        collisionAction(*enemy);
}
