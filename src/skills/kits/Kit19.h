#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// Fans of arrows, two volleys at each random enemy. Only the first arrow of a cast to hit an enemy
/// does full damage.
class Active_19_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoShot();
    void OnArrowHit(BaseEnemy& enemy);

    float damage = 0;
    float second_damage = 0;
    int shot_amount = 0;
    int projectile_amount = 0;
    float shot_delay = 0;
    float attack_range = 0;

    /// Those who have survived an arrow of this cast.
    EnemyList preTargetList;
};

/// More attack for the archer, and a rain of arrows round a random enemy. Its one blow comes at the
/// end, and weakens the survivors.
class Enhance_19_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoCreateEffect(Vec2 point);

    float damage = 0;
    float damage_range = 0;
    float buff_dec_atk_duration = 0;
    float buff_dec_atk_value = 0;
    float buff_inc_atk_duration = 0;
    float buff_inc_atk_value = 0;
};
