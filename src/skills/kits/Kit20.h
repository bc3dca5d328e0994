#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A piercing comet toward the nearest enemy. It grows in steps as it flies; its damage does not.
class Active_20_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoGrow(Ref<Object> comet, float flightSeconds);

    float damage = 0;
    float resize_ratio = 0;
    float projectile_max_distance = 0;
    int resize_amount = 0;
};

/// More attack for the party, and a lasting star beam from the wall toward a random enemy.
class Enhance_20_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoCreateEffect(Vec2 edge);

    float damage = 0;
    float damage_x_size = 0;
    float damage_y_size = 0;
    float damage_duration = 0;
    float damage_interval = 0;
    float buff_duration = 0;
    float buff_value = 0;
};
