#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A shield thrown at the nearest enemy, which slows what it hits on its way out and back. Every
/// hero's defence rises, even when there is nobody to throw at.
class Active_30_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void Throw(Vec2 direction) const;

    float damage = 0;
    float projectile_range = 0;
    float buff_dec_move_speed_duration = 0;
    float buff_dec_move_speed_value = 0;
    float buff_inc_defence_duration = 0;
    float buff_inc_defence_value = 0;
};

/// For a moment the fortress cannot fall. Then the dead strike all round it, and harder if it has
/// suffered meanwhile.
class Enhance_30_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoCreateEffect();

    float check_damage_time = 0;
    float recieve_damage_per = 0;
    float first_condition_damage = 0;
    float second_condition_damage = 0;
    float buff_duration = 0;

    /// The fortress's count of damage at the latest cast.
    BigInt damageAtCast;
};
