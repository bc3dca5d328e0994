#pragma once

#include "engine/scene/Component.h"

#include <string>

class BaseEnemy;
class DataReader;

/// An enemy's attack timer and its strike, which lands at the attack clip's "atk" event.
class EnemyAttack : public Component {
public:
    void Allocate();
    /// One frame at the wall.
    void Attack();

    /// Keys: "effect" ("VFX_Ally_Hit").
    void Read(const DataReader& data);
    void Awake() override;
    void Update() override;

protected:
    /// The clip that stands for "atk" or "idle".
    virtual std::string Clip(const char* action) const { return action; }

    BaseEnemy* enemy = nullptr;

private:
    void Strike();

    bool canAttack = true;
    bool isIdleing = true;
    float attackCheckTime = 0;
    std::string attackEffectName = "VFX_Ally_Hit";
};

/// The boss that punches with whichever fist is nearer to the fortress.
class PunchingAttack final : public EnemyAttack {
protected:
    std::string Clip(const char* action) const override;
};
