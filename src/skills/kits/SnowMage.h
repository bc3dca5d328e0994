#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A blizzard whose gusts follow a random enemy, hurting and slowing all round it. The two heroes
/// beside the mage gain critical chance and critical damage.
class SnowMageActiveSkill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoAction(TrackedPosition target);
    void Gust(Vec2 point) const;

    float damage_range = 0;
    float damage_term = 0;
    float damage_duration = 0;
    float damage = 0;
    float buff_dec_move_speed_duration = 0;
    float buff_duc_move_speed_value = 0;
    float buff_crit_duration = 0;
    float buff_inc_crit_chance_value = 0;
    float buff_inc_crit_damage_value = 0;
};

/// A fan of ice toward the nearest enemy, each piece slowing the first it meets. It also heals the
/// fortress and hastens the whole party.
class SnowMageEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void Chill(BaseEnemy& enemy) const;

    float damage = 0;
    int shot_amount = 0;
    float angle_distance = 0;
    float buff_dec_move_speed_duration = 0;
    float buff_dec_move_speed_value = 0;
    float recovery_value = 0;
    float buff_inc_attack_speed_duration = 0;
    float buff_inc_attack_speed_value = 0;

    /// Where the fan goes when no enemy is within range.
    Vec2 lastTargetCenter;
};
