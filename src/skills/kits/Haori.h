#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// Flurries of slashes, each on the spot where the nearest enemy stands as it begins. The whole
/// party is hastened.
class SwingSword final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoDamageAction();
    void Swing(Vec2 spot) const;

    int swing_count = 0;
    float damage_range = 0;
    float damage = 0;
    float damage_interval = 0;
    float buff_duration = 0;
    float buff_value = 0;
    int shot_amount = 0;
    float shot_delay = 0;
};

/// A fan of blades toward the nearest enemy, which stun all they pass through.
class HaoriEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float damage = 0;
    int projectile_amount = 0;
    float attack_range = 0;
    float stun_duration = 0;
};
