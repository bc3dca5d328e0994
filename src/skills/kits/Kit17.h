#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A carnival that raises the party's defence and critical hits. While it lasts, enemies that walk
/// into range hurry toward it.
class Active_17_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void OnDisable() override { CloseWindow(); }
    Routine CoOpenWindow();
    void CloseWindow();

    float duration = 0;
    float buff_inc_move_speed_value = 0;
    float buff_inc_defence_value = 0;
    float buff_inc_crit_chance_value = 0;
    float buff_inc_crit_damage_value = 0;
};

/// A dance floor under a random enemy that hurts and quickens the dancers, while the fortress takes
/// less damage.
class Enhance_17_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoCreateEffect(Vec2 point);

    float life_time = 0;
    float damage_range = 0;
    float damage_interval = 0;
    float damage = 0;
    float buff_inc_move_speed_duration = 0;
    float buff_inc_move_speed_value = 0;
    float buff_dec_damage_duration = 0;
    float buff_dec_damage_value = 0;
};
