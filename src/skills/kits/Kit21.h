#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A phoenix that sweeps up across the fortress and sets all it passes burning, and more attack for
/// the party.
class Active_21_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float damage = 0;
    float damage_y_radius = 0;
    float dot_duration = 0;
    float dot_interval = 0;
    float dot_damage = 0;
    float buff_duration = 0;
    float buff_value = 0;
};

/// A wave of sunlight round the fortress. It hardens the party, and also the enemies that survive
/// it.
class Enhance_21_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float damage = 0;
    float life_time = 0;
    float buff_dec_damage_duration = 0;
    float buff_dec_damage_value = 0;
    float buff_inc_defence_duration = 0;
    float buff_inc_defence_value = 0;
};
