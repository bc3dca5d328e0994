#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A mallet blow on a random enemy, which slows those round it and throws them outward.
class Active_28_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float damage = 0;
    float damage_range = 0;
    float nuckback_value = 0;
    float buff_duration = 0;
    float buff_value = 0;
};

/// Pumpkins run out from the wall, each after a random enemy, and explode when their time is up.
class Enhance_28_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float damage = 0;
    float damage_range = 0;
    float life_time = 0;
    int effect_amount = 0;
};
