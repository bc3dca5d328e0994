/*
 * Moves its object along a spiral by working out its place from the centre on each update.
 * Initialize goes first, since it clears the distance, speeds and hit action; the setters follow,
 * and Activate starts the motion.
 */
#include "skills/areas/RotateAndMoveAway.h"

#include "engine/scene/Clock.h"
#include "skills/areas/TriggerEvent.h"
#include "skills/effects/Effects.h"

RotateAndMoveAway& RotateAndMoveAway::Initialize()
{
    // The centre and the spin about itself keep their earlier values.
    currentDistance = 0;
    rotationSpeed = 0;
    distanceIncreaseRate = 0;
    isActive = false;
    return SetHitAction({});
}

RotateAndMoveAway& RotateAndMoveAway::SetCenterPoint(Vec2 point)
{
    centerPoint = point;
    return *this;
}

RotateAndMoveAway& RotateAndMoveAway::SetStartDistance(float distance)
{
    currentDistance = distance;
    return *this;
}

RotateAndMoveAway& RotateAndMoveAway::SetAwayRotateSpeed(float degreesPerSecond)
{
    rotationSpeed = degreesPerSecond;
    return *this;
}

RotateAndMoveAway& RotateAndMoveAway::SetRotateSpeed(float degreesPerSecond)
{
    selfRotationSpeed = degreesPerSecond;
    return *this;
}

RotateAndMoveAway& RotateAndMoveAway::SetAwaySpeed(float unitsPerSecond)
{
    distanceIncreaseRate = unitsPerSecond;
    return *this;
}

RotateAndMoveAway& RotateAndMoveAway::SetHitAction(EnemyAction action)
{
    // This clears both callbacks, so an exit action set on the same TriggerEvent is lost too.
    Skill::Utility::ComponentOf<TriggerEvent>(GetObject())
        .Initialize()
        .SetEnterAction(std::move(action));
    return *this;
}

RotateAndMoveAway& RotateAndMoveAway::Activate()
{
    isActive = true;
    return *this;
}

void RotateAndMoveAway::Update()
{
    if (!isActive)
        return;
    Object& orbiter = GetObject();
    const float seconds = Clock::Current().DeltaTime();
    // The position gives only the direction; the radius comes from currentDistance. At 90 degrees
    // per second, a frame of 0.1 seconds turns it by 9 degrees.
    const Vec2 outward = (orbiter.Position() - centerPoint).Rotated(rotationSpeed * seconds);
    currentDistance += distanceIncreaseRate * seconds;
    orbiter.SetPosition(centerPoint + outward.Normalized() * currentDistance);
    orbiter.SetRotation(orbiter.Rotation() + selfRotationSpeed * seconds);
}
