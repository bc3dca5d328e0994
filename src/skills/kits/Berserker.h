#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A war cry that throws back the enemies round the fortress, the farther ones the most, and then
/// raises the hero's own critical chance.
class BerserketActiveSkill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoDamage();

    float damage = 0;
    float damage_range = 0;
    float nuckback_value = 0;
    float buff_duration = 0;
    float buff_inc_crit_chance_value = 0;
};

/// A wave toward the nearest enemy, which leaves all it passes through bleeding.
class BerserkerEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    bool CanAim() const override { return static_cast<bool>(NearestTarget()); }
    void Cast() override;
    void Wound(BaseEnemy& enemy) const;

    float damage = 0;
    float dot_duration = 0;
    float dot_interval = 0;
    float dot_damage = 0;
};
