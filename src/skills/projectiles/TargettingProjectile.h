#pragma once

#include "engine/scene/Object.h"

#include <functional>

/// Chases an object until it reaches it, one physics step's worth of way in every frame. If the
/// target goes first, it returns to its pool without a word.
class TargettingProjectile final : public Component {
public:
    TargettingProjectile& SetTarget(Object& object);
    TargettingProjectile& SetSpeed(float speed);
    TargettingProjectile& SetOnCompleteAction(std::function<void()> action);
    TargettingProjectile& Activate();
    void Deactivate();

    void Update() override;
    void OnDisable() override { isActive = false; }

private:
    Ref<Object> target;
    float moveSpeed = 0;
    bool isActive = false;
    std::function<void()> onCompleteAction;
};
