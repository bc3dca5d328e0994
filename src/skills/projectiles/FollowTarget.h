#pragma once

#include "skills/targeting/Targeting.h"

/// Walks after an enemy and, when its time is up, reports the enemies round it. It takes one
/// physics step's worth of way and of time in every frame.
class FollowTarget final : public Component {
public:
    FollowTarget& SetTarget(const BaseEnemy& enemy);
    FollowTarget& SetDamageRange(float radius);
    FollowTarget& SetMoveSpeed(float speed);
    FollowTarget& SetLifeTime(float seconds);
    FollowTarget& SetHitAction(ImpactAction action);
    void Activate();
    /// Bursts now.
    void Deactivate();

    /// Keys: "whileWalking" and "onArrival", the names of children. The first shows from the start,
    /// and gives way to the second once it has caught up.
    void Read(const DataReader& data);
    void Update() override;
    void OnDisable() override { isActive = false; }

private:
    void ShowArrived(bool hasArrived);

    Object* whileWalking = nullptr;
    Object* onArrival = nullptr;

    TrackedPosition target;
    Vec2 randomOffset;
    float range = 2;
    float moveSpeed = 2;
    float lifeTime = 2;
    float checkLifeTime = 0;
    bool isActive = false;
    ImpactAction hitAction;
};
