#pragma once

#include "skills/targeting/Targeting.h"

/// A row of flames that sets each enemy that walks in burning, unless it burns already. The burning
/// belongs to the enemy, and goes on after the wall is gone.
class FireWallElement final : public Component {
public:
    FireWallElement& SetOwner(BaseCharacter& hero);
    FireWallElement& SetHitCount(int count);
    FireWallElement& SetDotDeal(float percent);
    FireWallElement& SetDotInterval(float seconds);
    /// Places the wall. Its row is built at the first call, and keeps that length.
    void Initialize(int amount, Vec2 position, float rotation);

    /// Keys: "sourceEffect", the template of one flame.
    void Read(const DataReader& data);
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void BuildRow(int amount);

    std::string sourceEffect;
    bool isInit = false;

    Ref<BaseCharacter> owner;
    int hitCount = 0;
    float dotDeal = 0;
    float interval = 0;
    EnemyList dotTargetList;
};
