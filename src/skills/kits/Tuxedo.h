#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A whirlwind round the fortress that strikes every enemy in range several times.
class RotateAttack final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoWhirlwind();

    float damage = 0;
    float damage_interval = 0;
    int attack_number = 0;
};

/// Raises the hero's own attack and attack speed, in place of a shot.
class TuxedoEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    bool NeedsTarget() const override { return false; }
    void Cast() override;

    float buff_duration = 0;
    float buff_inc_attack_value = 0;
    float buff_inc_atk_speed_up_value = 0;
};
