/*
 * Moves an object toward another that may itself be moving, and runs a callback on arrival. It
 * stays still until Activate. A target that is gone or inactive ends the chase without the
 * callback.
 */
#include "skills/projectiles/TargettingProjectile.h"

#include "core/system/GameState.h"
#include "engine/scene/Clock.h"
#include "skills/effects/Effects.h"
#include "skills/targeting/Targeting.h"

using namespace Skill::Utility;

TargettingProjectile& TargettingProjectile::SetTarget(Object& object)
{
    target = object;
    return *this;
}

TargettingProjectile& TargettingProjectile::SetSpeed(float speed)
{
    moveSpeed = speed;
    return *this;
}

TargettingProjectile& TargettingProjectile::SetOnCompleteAction(std::function<void()> action)
{
    onCompleteAction = std::move(action);
    return *this;
}

TargettingProjectile& TargettingProjectile::Activate()
{
    isActive = true;
    return *this;
}

void TargettingProjectile::Deactivate()
{
    Despawn(GetObject());
}

void TargettingProjectile::Update()
{
    if (!isActive)
        return;
    if (!target || !target->IsActive()) {
        Deactivate();
        return;
    }
    Object& shot = GetObject();
    const Vec2 goal = target->Position();
    const float step = moveSpeed * Clock::FixedDeltaTime * GameState::GameSpeed();
    const Vec2 position = MoveTowards(shot.Position(), goal, step);
    // Turns before moving, because on arrival the way left is zero and gives no direction.
    shot.SetRotation(RotationToward(goal - shot.Position()));
    shot.SetPosition(position);
    // An exact comparison works because the last step stops on the goal: with 0.05 left and a step
    // of 0.1, it lands there.
    if (position != goal)
        return;
    if (const auto action = std::exchange(onCompleteAction, {}))
        action();
    Deactivate();
}
