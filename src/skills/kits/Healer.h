#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A rain that heals the fortress again and again, and gives the whole party attack speed and
/// critical chance.
class HealerActiveSkill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    bool NeedsTarget() const override { return false; }
    void Cast() override;
    Routine CoRecovery();

    float recovery_duration = 0;
    float recovery_term = 0;
    float recovery_value = 0;
    float buff_duration = 0;
    float buff_value = 0;
    float buff_inc_crit_chance_duration = 0;
    float buff_inc_crit_chance_value = 0;
};

/// Stunning bolts at the nearest enemies. It also shortens the cool-downs of the two heroes beside
/// the healer, and heals the fortress by a share of the sturdiest hero's health.
class HealerEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void CoolDown() const;
    Routine CreateProjectile();

    float damage = 0;
    int projectile_amount = 0;
    float projectile_delay = 0;
    float stun_duration = 0;
    float recovery_value = 0;
    float near_ally_cool_down_duration = 0;
    float near_ally_cool_down_value = 0;
};
