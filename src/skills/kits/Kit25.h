#pragma once

#include "skills/framework/BaseActiveSkill.h"
#include "skills/framework/BaseEnhanceSkill.h"

/// A shock wave out of the fortress that pushes enemies back, and a barrier round the fortress.
class Active_25_Skill final : public BaseActiveSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;

    float damage = 0;
    float damage_range = 0;
    float nuckback_value = 0;
    float barrior_duration = 0;
    float barrior_value = 0;
};

/// A field round the fortress that slows the enemies in it and shields the bosses among them, while
/// its stones circle and strike whoever they touch.
class Enhance_25_Skill final : public BaseEnhanceSkill {
    void ReadParameters(SkillParameters& row) override;
    void Cast() override;
    void Hold(BaseEnemy& enemy) const;
    void OnFieldGone() const;

    float damage = 0;
    float life_time = 0;
    float buff_dec_move_speed_value = 0;
    float buff_dec_boss_damage_value = 0;

    Ref<Object> latestField;
};

/// Sends the stones that are its object's children round the fortress, each at its own distance.
class Enhance_25_Effect final : public Component {
public:
    void SetChildTriggerEvent(const EnemyAction& enterAction);
};
