#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A log that rolls from the wall toward the nearest enemy and slows all it runs over. The fortress
/// gains defence.
class WoodmanActiveSkill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void RunOver(BaseEnemy& enemy) const;

    float damage = 0;
    float projectile_speed = 0;
    float buff_dec_move_speed_duration = 0;
    float buff_dec_move_speed_value = 0;
    float buff_inc_defence_duration = 0;
    float buff_inc_defence_value = 0;
};

/// Acorns that set out one by one, each after a random enemy, and burst, slowing the survivors for
/// good. The hero gains defence.
class WoodmanEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CreateWoodman();
    void Explode(Vec2 point, const EnemyList& enemies) const;

    float damage = 0;
    float woodman_spawn_delay = 0;
    int woodman_count = 0;
    float woodman_range = 0;
    float woodman_move_speed = 0;
    float woodman_life_time = 0;
    float buff_dec_move_speed_value = 0;
    float buff_duration = 0;
    float buff_inc_defence_value = 0;
};
