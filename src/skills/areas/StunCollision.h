#pragma once

#include "engine/scene/Component.h"

class BaseCharacter;

/// Stuns each enemy that walks in, unless it is stunned already.
class StunCollision final : public Component {
public:
    StunCollision& SetStunTime(float seconds);
    StunCollision& SetOwner(BaseCharacter& hero);

    void OnTriggerEnter(Collider& other) override;

private:
    float stun_duration = 0;
    Ref<BaseCharacter> owner;
};
