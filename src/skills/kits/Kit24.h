#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// Locks on to the boss, or else to the farthest enemies, then sends a homing firework after each
/// lock. Only the first blast of a cast to catch an enemy does full damage.
class Active_24_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoCreatEffect();
    Ref<BaseEnemy> RandomFarTarget() const;
    void Blast(Vec2 point);

    float damage = 0;
    int projectile_amount = 0;
    float aim_duration = 0;
    float shot_duration = 0;
    float damage_range = 0;
    float second_damage = 0; ///< Percent of `damage`.

    EnemyList damagedTargetList;
};

/// A pinwheel thrown at a random enemy. It stuns and draws in those round it, and sets those in a
/// second circle burning.
class Enhance_24_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void Land(Vec2 point, const EnemyList& enemies) const;

    float damage = 0;
    float damage_range = 0;
    float additive_damage_range = 0;
    float additive_damage = 0;
    float stun_duration = 0;
    float dot_interval = 0;
};
