#pragma once

#include "battle/heroes/HeroSkills.h"
#include "skills/targeting/Targeting.h"

#include <optional>

/// Flies straight along its up axis, in game time, and reports each enemy it touches. It returns to
/// its pool when it is far enough from its centre or, unless it pierces, at its first hit.
class Projectile final : public Component, public HeroShot {
public:
    Projectile& SetOwner(BaseCharacter& hero);
    Projectile& SetAttackRange(float distance);
    Projectile& SetMoveSpeed(float speed);
    Projectile& SetDamageAction(EnemyAction action);
    Projectile& SetHitDespawn(bool value);
    /// Measures its range from the fortress, or else from where the owner's muzzle is now.
    Projectile& SetUseFortressCenter(bool value);
    Projectile& SetCenter(Vec2 point);
    /// Flies this way however it is turned.
    Projectile& SetDirection(Vec2 value);
    /// Arms it. A reused one hits nothing until then.
    void Initialize() { canDamaged = true; }
    float GetMoveSpeed() const { return move_speed; }

    void LaunchNormalShot(BaseCharacter& hero, Vec2 aim, OnHit onHit) override;

    /// Keys: "speed" (10); "flip", to mirror it left of its owner (false); "hitEffect", shown in
    /// its own colour at each hit (none).
    void Read(const DataReader& data);
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ShowHit(Vec2 point) const;

    float move_speed = 10;
    bool isFlip = false;
    std::string hitEffect;

    Ref<BaseCharacter> owner;
    EnemyAction damageAction;
    std::optional<Vec2> direction;
    Vec2 center;
    float attack_range = 0;
    bool hitDespawn = false;
    bool canDamaged = true;
};
