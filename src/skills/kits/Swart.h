#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// Takes aim at a boss and the farthest enemies, then shoots each in turn with a bolt that stuns.
class SwartActiveSkill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    EnemyList ChooseTargets() const;
    Routine CreateProjectile();
    void Shoot(BaseEnemy& enemy) const;

    float damage = 0;
    int target_amount = 0;
    float stun_duration = 0;
};

/// A smoke bomb on a random enemy. It weakens for life those it lands on, and chokes whoever is
/// near it from the moment it is thrown.
class SwartEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void Land(Vec2 point, const EnemyList& enemies);

    float damage = 0;
    float damage_range = 0;
    float dot_duration = 0;
    float dot_term = 0;
    float dot_value = 0;
    float buff_value = 0;

    /// The latest bomb, and then its cloud. The ticks of earlier casts move there too.
    TrackedPosition effect;
};
