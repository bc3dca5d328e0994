#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

class StunCollision;

/// A line of light through a random enemy. Whoever survives it takes more damage from then on.
class TrooperActiveSkill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float damage = 0;
    float buff_value = 0;
};

/// A flare on a random enemy. It bursts, stunning those round it, and stuns whoever walks into its
/// light for as long as that has left to last.
class TrooperEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void Update() override;
    Routine CoDamage(Vec2 point);

    float damage = 0;
    float damage_range = 0;
    float stun_duration = 0;

    /// The latest flare, and the seconds for which it now stuns.
    Ref<StunCollision> stunCollision;
    float checkTime = 0;
    bool isStunActive = false;
};
