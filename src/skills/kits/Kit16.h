#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A row of rock spikes from the wall toward the nearest enemy. Each strikes harder than the last
/// and may stun; those on empty ground take no time.
class Active_16_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoDamage();
    void RollForStun(BaseEnemy& enemy) const;

    int attack_amount = 0;
    float initial_damage = 0;
    float damage_interval = 0; ///< Percent that each strike adds; not a time.
    float damage_delay = 0;
    float damage_range = 0;
    float damage_area_distance = 0;
    float stun_duration = 0;
    float stun_probability = 0;
};

/// A lamp beam through the nearest enemy that slows those in it, and more attack for the party.
class Enhance_16_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void ShineAt(Vec2 point) const;

    float damage = 0;
    float buff_dec_move_speed_duration = 0;
    float buff_dec_move_speed_value = 0;
    float buff_inc_atk_duration = 0;
    float buff_inc_atk_value = 0;
    float damage_x_size = 0;
    float damage_y_size = 0;
};
