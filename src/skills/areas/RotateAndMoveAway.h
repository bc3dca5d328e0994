#pragma once

#include "skills/targeting/Targeting.h"

/// Circles a point in engine time, drifting outward and spinning. The `TriggerEvent` beside it
/// reports what it touches.
class RotateAndMoveAway final : public Component {
public:
    /// Stops it and forgets its last orbit.
    RotateAndMoveAway& Initialize();
    RotateAndMoveAway& SetCenterPoint(Vec2 point);
    RotateAndMoveAway& SetStartDistance(float distance);
    /// Round the centre, counter-clockwise.
    RotateAndMoveAway& SetAwayRotateSpeed(float degreesPerSecond);
    /// About itself.
    RotateAndMoveAway& SetRotateSpeed(float degreesPerSecond);
    RotateAndMoveAway& SetAwaySpeed(float unitsPerSecond);
    RotateAndMoveAway& SetHitAction(EnemyAction action);
    RotateAndMoveAway& Activate();

    void Update() override;

private:
    Vec2 centerPoint;
    float rotationSpeed = 50;
    float distanceIncreaseRate = 0.1f;
    float selfRotationSpeed = 100;
    float currentDistance = 0;
    bool isActive = false;
};
