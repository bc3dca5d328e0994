#pragma once

#include "engine/tween/Ease.h"
#include "skills/targeting/Targeting.h"

/// Flies to a point and back in engine time, reporting the enemies it touches both ways.
class ReturnProjectile final : public Component {
public:
    /// Forgets its last flight.
    ReturnProjectile& Initialize();
    ReturnProjectile& SetCollsionAction(EnemyAction action);
    ReturnProjectile& SetCompleteAction(std::function<void()> action);
    /// `duration` is for each way.
    void Active(Vec2 destination, float duration);

    /// Keys: "ease", a curve or the name of an ease (linear).
    void Read(const DataReader& data);
    void OnTriggerEnter(Collider& other) override;

private:
    Curve ease;
    EnemyAction collisionAction;
    std::function<void()> completeAction;
};
