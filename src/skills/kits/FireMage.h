#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// Meteors, one after another, on the nearest enemy. They set the survivors burning, and whoever
/// dies of that explodes.
class Meteor final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CoDamageAction();
    void Impact(Vec2 point);
    void Scorch(const EnemyList& burning) const;

    float damage = 0;
    int attack_number = 0;
    float damage_range = 0;
    float attack_interval = 0;
    float dot_damage = 0;
    int dot_attack_number = 0;
    float dot_interval = 0;
    float bomb_damage = 0;
    float bomb_damage_range = 0;
};

/// Bursts of fire that march outward from the nearest enemy. After the last, the survivors burn.
class FireMageEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void OnDisable() override { ClearBurnTints(); }
    Routine CreateFireWall(Vec2 start);
    void Burst(Vec2 point);
    Routine CoDotDeal();
    void ClearBurnTints() const;

    float damage = 0;
    float damage_range = 0;
    int effect_amount = 0;
    float effect_spawn_delay = 0;
    float dot_damage = 0;
    float dot_damage_amount = 0;
    float dot_interval = 0;

    /// The survivors of the latest cast, once each.
    EnemyList dotTargetList;
};
