#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// Volleys of piercing, slowing blades, each fanned toward the nearest enemy. After the last, the
/// two heroes beside the thrower gain critical damage.
class AshW final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoShot();
    void ThrowVolley();

    float attack_range = 0;
    float damage = 0;
    float duration = 0;
    int shot_amount = 0;
    int projectile_amount = 0;
    float buff_duration = 0;
    float buff_value = 0;
    float buff_inc_crit_chance_duration = 0;
    float buff_inc_crit_chance_value = 0;

    /// Where a volley goes when no enemy is within range.
    Vec2 lastTargetCenter;
};

/// Icicles that fall on random enemies, slowing and freezing those round them. Once the last is on
/// its way, frostbite sets in.
class KunaiEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CreateIcicle();
    Routine CoDelayDamage(Vec2 position);

    int icicle_amount = 0;
    float icicle_spawn_delay = 0;
    float damage = 0;
    float icicle_damage_range = 0;
    float dot_duration = 0;
    float dot_term = 0;
    float dot_value = 0;
    float buff_duration = 0;
    float buff_value = 0;

    /// Who the latest cast has frozen, once for each icicle that struck them.
    EnemyList dotTargetList;
};
