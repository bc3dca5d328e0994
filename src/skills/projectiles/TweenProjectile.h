#pragma once

#include "skills/targeting/Targeting.h"

/// Moves straight to a point in engine time, reporting each living enemy it touches on the way.
class TweenProjectile final : public Component {
public:
    /// Forgets its last flight.
    TweenProjectile& Initialize();
    TweenProjectile& SetMoveSpeed(float speed);
    TweenProjectile& SetDestAction(std::function<void()> action);
    TweenProjectile& SetCollsionAction(EnemyAction action);
    TweenProjectile& SetSourcePostion(Vec2 point);
    /// Turns it to the point, and takes the duration from the speed set before.
    TweenProjectile& SetDestPosition(Vec2 point);
    TweenProjectile& SetDuration(float seconds);
    void Activate();
    /// Reports the arrival and returns to the pool.
    void Deactivate();

    void OnTriggerEnter(Collider& other) override;

private:
    float moveSpeed = 0;
    float duration = 0;
    Vec2 destPosition;
    std::function<void()> destAction;
    EnemyAction collisionAction;
};
