#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A spore shell on a random enemy, which leaves a cloud that goes on hurting.
class Active_18_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void Land(Vec2 point, const EnemyList& enemies);

    float damage = 0;
    float damage_range = 0;
    float duration = 0;
    float dot_interval = 0;
    float dot_damage = 0;
};

/// Mushroom traps, the first under a random enemy. Each waits to be touched, then heals the
/// fortress and poisons those round it.
class Enhance_18_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void Plant(Vec2 point);
    void Spring(Vec2 point) const;

    float mushroom_amount = 0;
    float damage = 0;
    float damage_range = 0;
    float dot_duration = 0;
    float dot_interval = 0;
    float dot_damage = 0;
    float recovery_value = 0;

    std::vector<Ref<Object>> traps; ///< Oldest first.
};
