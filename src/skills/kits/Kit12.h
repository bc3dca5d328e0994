#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A tar bomb on the nearest enemy. It holds the survivors fast, and its puddle burns all in it.
class Active_12_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void Land(Vec2 point, const EnemyList& enemies);

    float bomb_delay = 0;
    float bomb_damage = 0;
    float bomb_damage_range = 0;
    float dot_duration = 0;
    float dot_damage_range = 0;
    float dot_damage_interval = 0;
    float dot_damage = 0;
};

/// A broadside at the nearest enemy. However the balls scatter, each hits the same circle.
class Enhance_12_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void FireBall(Vec2 targetPosition);

    float damage = 0;
    int projectile_amount = 0;
    float damage_range = 0;
    float duration = 0;
    float dest_arrive_time = 0;
};
