#pragma once

#include "battle/heroes/HeroSkills.h"
#include "skills/framework/BaseSkill.h"

/// The skill that counts its hero's normal shots and, after enough of them, takes the place of the
/// next one. It never holds back the hero's attacks.
class BaseEnhanceSkill : public HeroSkill, public BaseSkill {
public:
    void Initialize(BaseCharacter& hero) override;
    bool CanActive() override;
    void Activate() override;
    void InitialCool() override;
    void DisableSkillRange() override { RemoveRangeChecker(); }
    /// Counts one normal shot.
    void OnOwnerAttack() { conditionCheck += 1; }

    void OnDestroy() override { RemoveRangeChecker(); }

protected:
    BaseEnhanceSkill() : BaseSkill(*this, E::SkillCategory::enhance) {}

    /// Asked just before the count is spent. Refusing wastes this swing and keeps the count.
    virtual bool CanAim() const { return true; }

private:
    float conditionCheck = 0;
    float condition = 0;
};
