#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A ring of axes that fly out through everything, and a battle cry that hastens the whole party.
class VikingActiveSkill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float damage = 0;
    int projectile_amount = 0;
    float projectile_move_speed = 0;
    float buff_duration = 0;
    float buff_value = 0;
};

/// A giant axe that falls where a random enemy stood, and a burst of attack speed for the hero.
class VikingEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CreateEffect(Vec2 point);

    float damage = 0;
    float damage_range = 0;
    float buff_duration = 0;
    float buff_value = 0;
};
