#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A song that heals the fortress by a share of the sturdiest hero's health, and raises the attack
/// and critical chance of the two heroes beside the singer.
class PlayingMusicalInstrument final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    bool NeedsTarget() const override { return false; }
    void Cast() override;

    float recovery_value = 0;
    float buff_inc_atk_value = 0;
    float buff_inc_crit_chance_value = 0;
    float buff_duration = 0;
};

/// A note that pierces every enemy on its way toward the nearest one.
class BardEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    bool CanAim() const override { return static_cast<bool>(NearestTarget()); }
    void Cast() override;

    float damage = 0;
};
