#pragma once

#include "skills/framework/BaseEnhanceSkill.h"

/// A wall of fire across a random enemy's way to the fortress.
class Enhance_7_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float duration = 0;
    int effect_amount = 0;
    float dot_damage = 0;
    float dot_damage_interval = 0;
    int dot_hit_count = 0;
};
