#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A shell that comes down where the boss, or else a random enemy, stood a second ago. Whoever
/// survives the burst takes damage over time and is marked for life.
class Active_27_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoCreateEffect();

    float damage = 0;
    float damage_range = 0;
    float dot_duration = 0;
    float dot_interval = 0;
    float dot_damage = 0;
};

/// Raises the hero's critical chance and pours homing harpoons into one enemy after another, marked
/// ones first. A marked enemy takes more from each.
class Enhance_27_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoCreateEffect();
    Ref<BaseEnemy> FindNearestTargetHaveMarking() const;
    /// Keeps a living target, and replaces any other.
    void Retarget(Ref<BaseEnemy>& target) const;
    void OnHarpoonArrived(Ref<BaseEnemy>& target) const;

    float buff_duration = 0;
    float damage = 0;
    float inc_crit_chance_value = 0;
    float marking_damage = 0;
    int shot_amount = 0;
    float shot_delay = 0;
};
