#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// Raises a barrier over the fortress, and dashes a shield from the wall toward the nearest enemy,
/// throwing back those round it.
class ShieldPush final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoCreateEffect(Vec2 targetPosition);

    float damage_range = 0;
    float damage = 0;
    float buff_duration = 0;
    float buff_value = 0;
    float nuckback_value = 0;
};

/// A spear that stuns all in a rectangle round the nearest enemy. The hero gains defence.
class ValkyrieEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void CreateEffect(Vec2 targetCenter) const;

    float damage = 0;
    float damage_x_range = 0;
    float damage_y_range = 0;
    float buff_duration = 0;
    float buff_value = 0;
    float stun_duration = 0;
};
