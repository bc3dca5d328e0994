#pragma once

#include "engine/tween/Tween.h"
#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// Moons drift to random enemies and burst there into rings of piercing shards. The hero gains
/// critical chance, and makes no other attack until they land.
class Active_29_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Tween LaunchMoon(Vec2 dest);
    void Burst(Vec2 point) const;
    Routine CoEndAfter(Tween flight);

    float damage = 0;
    float damage_range = 0;
    int projectile_amount = 0;
    float sub_damage = 0;
    int sub_projectile_amount = 0;
    float sub_projectile_range = 0;
    float buff_duration = 0;
    float buff_value = 0;
};

/// Crescents spiral out from the wall. Whoever they cut takes damage over time as well.
class Enhance_29_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float damage = 0;
    int projectile_amount = 0;
    float projectile_life_time = 0;
    float dot_duration = 0;
    float dot_interval = 0;
    float dot_damage = 0;
};
