#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// Stunning lightning on random enemies, and shorter cool-downs for the heroes on either side.
class Active_23_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoCreateEffect();

    float damage = 0;
    float damage_range = 0;
    int shot_amount = 0;
    float stun_duration = 0;
    float buff_duration = 0;
    float buff_value = 0;
    float shot_delay = 0;
};

/// Better critical hits for the party, and twin storm clouds that zigzag down the field.
class Enhance_23_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void SendCloud(float startX) const;

    float damage = 0;
    float buff_duration = 0;
    float buff_inc_crit_damage_value = 0;
    float buff_inc_crit_chance_value = 0;
    float area_width = 0;
    float area_height = 0;
};
