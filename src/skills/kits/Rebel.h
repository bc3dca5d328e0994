#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A volley of bombs at random enemies. Each leaves a burning patch, and all the patches of a cast
/// burn on one beat, counted from its start.
class RebelActiveSkill final : public BaseActiveSkill {
public:
    /// Keys: "bomb" and "patch", the effects of a hero who throws something else.
    void Read(const DataReader& data);

private:
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    Routine CreateCurveProjectile();
    void Land(Vec2 point, const EnemyList& enemies, bool isFirst);
    void BurnPatches() const;

    int projectile_amount = 0;
    float damage = 0;
    float dot_damage_range = 0;
    float dot_duration = 0;
    float dot_term = 0;
    float dot_damage = 0;

    std::string bombEffect = "Rebel_Bazier_Effect";
    std::string patchEffect = "Rebel_Active_Effect";
    /// The patches laid since the latest cast.
    std::vector<Ref<Object>> dotEffectList;
};

/// A rocket through a random enemy and on across the field. It knocks back and slows all it hits.
class RebelEnhanceSkill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float damage = 0;
    float nuckback_value = 0;
    float buff_duration = 0;
    float buff_value = 0;
};
