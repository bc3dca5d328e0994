#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// Rounds of beams at the nearest enemies, each forking outward from enemy to enemy. The hero goes
/// on attacking meanwhile, and a round that finds nobody gives the cool-down back.
class MechanicalSoldierActiveSkill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoCreateEffect();
    void FireChain(BaseEnemy& target) const;
    void Zap(Vec2 from, BaseEnemy& enemy) const;
    /// One near the point, and no nearer to the fortress than it.
    Ref<BaseEnemy> FindRandomEnemy(Vec2 position, float atk_range) const;

    float damage = 0;
    int max_enemy_amount = 0;
    int initial_target_amount = 0;
    int shot_amount = 0;
    float shot_delay = 0;
};

/// Launches a `Drone` with a share of the hero's stats. Its shots slow an enemy for good.
class MechanicalSoldierEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float drone_life_time = 0;
    float drone_attack_per = 0;
    float drone_attack_speed_per = 0;
    float drone_attack_range_per = 0;
    float buff_dec_move_speed_value = 0;
    float lazer_attack_per = 0;
    int lazer_shot_count = 0;
    float lazer_shot_interval_1 = 0;
    float lazer_shot_interval_2 = 0;
};
