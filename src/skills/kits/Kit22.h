#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// Two rams that charge across the field on crossing paths, one after the other. They knock aside
/// and slow whoever they touch.
class Active_22_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void SendRam(std::size_t index);
    void Butt(BaseEnemy& enemy, Vec2 from) const;

    float damage = 0;
    float move_speed = 0;
    float buff_duration = 0;
    float buff_value = 0;
    float nuckback_value = 0;
};

/// A ward of wool: the fortress takes less damage, and heals by a share of this hero's health.
class Enhance_22_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float buff_dec_damage_duration = 0;
    float buff_dec_damage_value = 0;
    float recovery_value = 0;
};
