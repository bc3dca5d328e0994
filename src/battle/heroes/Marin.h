#pragma once

#include "battle/heroes/BaseCharacter.h"

/// The one hero with a normal shot of her own: it flashes at the muzzle, and while her enhance
/// skill is on it strikes marked enemies with the skill's damage.
class Marin : public BaseCharacter {
public:
    void Initialize() override;
    void SetSkillDamage(float damage) { skillDamage = damage; }
    void SetActiveEnhance(bool isActive) { isEnhanceSkillActive = isActive; }

protected:
    void CreateProjectile(Vec2 enemyCenter) override;

private:
    void OnShotHit(BaseEnemy& enemy);

    float skillDamage = 0;
    bool isEnhanceSkillActive = false;
};
