#pragma once

#include "skills/targeting/Targeting.h"

/// Leaves sideways and curves onto an enemy, in engine time, turning ever harder as it closes in.
/// If the enemy falls it flies on to where that was last.
class HomingMissile final : public Component {
public:
    /// Forgets its last flight.
    HomingMissile& Initialize();
    HomingMissile& SetHitAction(std::function<void(Vec2)> action);
    HomingMissile& SetTarget(Ref<BaseEnemy> enemy);
    /// Where it goes without a target.
    HomingMissile& SetDestPosition(Vec2 point);
    /// It leaves to the left of its aim, or to the right when flipped.
    void Active(bool isFlip);
    void HitTarget();

    /// Keys: "speed" (5).
    void Read(const DataReader& data);
    void Update() override;
    void OnDisable() override { isActive = false; }

private:
    void TrackTarget();
    void Steer(Vec2 way, float seconds);

    float speed = 5;

    Ref<BaseEnemy> target;
    Vec2 lastTargetVec;
    float currentRotationTime = 0;
    bool isActive = false;
    std::function<void(Vec2)> hitAction;
};
