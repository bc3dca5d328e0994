/*
 * Sends an object out and back with a single tween and reports enemies on contact. Initialize
 * clears both callbacks, the setters put in new ones, and Active starts the flight.
 */
#include "skills/projectiles/ReturnProjectile.h"

#include "engine/scene/DataReader.h"
#include "engine/tween/Tween.h"
#include "skills/effects/Effects.h"

using namespace Skill::Utility;

ReturnProjectile& ReturnProjectile::Initialize()
{
    collisionAction = {};
    completeAction = {};
    return *this;
}

ReturnProjectile& ReturnProjectile::SetCollsionAction(EnemyAction action)
{
    collisionAction = std::move(action);
    return *this;
}

ReturnProjectile& ReturnProjectile::SetCompleteAction(std::function<void()> action)
{
    completeAction = std::move(action);
    return *this;
}

void ReturnProjectile::Active(Vec2 destination, float duration)
{
    // A tween left from an earlier flight would pull against the new one.
    KillAllTweens();
    Tween::Move(this, GetObject(), destination, duration)
        .SetEase(ease)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([this] {
            if (completeAction)
                completeAction();
            Despawn(GetObject());
        });
}

void ReturnProjectile::Read(const DataReader& data)
{
    ease = Curve::Read(data["ease"]);
}

void ReturnProjectile::OnTriggerEnter(Collider& other)
{
    // Keeps no list of those already hit, so one enemy can be reported on both ways.
    if (BaseEnemy* enemy = EnemyOf(other); enemy && collisionAction)
        collisionAction(*enemy);
}
