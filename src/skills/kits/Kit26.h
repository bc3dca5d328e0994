#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A barrel rolls out from the wall toward a random enemy, over whatever is in its way, and bursts
/// with a stun at the edge of the range.
class Active_26_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void Burst(Vec2 point) const;

    float dest_time = 0;
    float damage = 0;
    float damage_range = 0;
    float bomb_damage = 0;
    float stun_duration = 0;
};

/// A honey pot lobbed onto the fortress. It heals over time, and raises every hero's defence.
class Enhance_26_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void Spill();

    float recovery_duration = 0;
    float recovery_interval = 0;
    float recovery_value = 0;
    float buff_duration = 0;
    float buff_value = 0;
};
