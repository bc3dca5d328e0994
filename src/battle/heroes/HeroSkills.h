#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

class BaseCharacter;
class BaseEnemy;

/// What a hero, the stage flow and the HUD need of either of a hero's two skills. Each sits on a
/// child of the hero's object, which a stage move switches off and on to end its routines.
class HeroSkill : public Component {
public:
    /// Runs each time the hero takes the field.
    virtual void Initialize(BaseCharacter& owner) = 0;
    virtual bool CanActive() = 0;
    virtual void Activate() = 0;
    /// Starts the wait anew, for a new stage.
    virtual void InitialCool() = 0;
    /// The hero is leaving the field.
    virtual void DisableSkillRange() = 0;
};

/// The skill that runs on a cool-down.
class HeroActiveSkill : public HeroSkill {
public:
    /// A duration for a cut that does not run out.
    static constexpr float Lasting = 2147483648.0f;

    /// True while a cast runs, which holds back the hero's other attacks.
    virtual bool GetOwnerNormalAttackStop() const = 0;
    /// The elapsed share of the cool-down; 0 when none is being counted.
    virtual float GetCoolFillAmount() = 0;
    /// Cuts the cool-down by `percent` for `duration` game seconds. A known key is replaced.
    virtual void CoolDown(const std::string& key, float percent, float duration) = 0;
};

/// What a hero needs of the projectile component on its normal shot.
class HeroShot {
public:
    using OnHit = std::function<void(BaseEnemy&)>;

    /// Flies from where it is along `direction`, and is gone at its first hit or once it is the
    /// owner's attack range away from the fortress.
    virtual void LaunchNormalShot(BaseCharacter& owner, Vec2 direction, OnHit onHit) = 0;

protected:
    ~HeroShot() = default;
};
