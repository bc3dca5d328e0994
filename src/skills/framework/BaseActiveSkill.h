#pragma once

#include "battle/heroes/HeroSkills.h"
#include "skills/framework/BaseSkill.h"

#include <map>

/// The skill that runs on a cool-down. Once ready it asks the hero for a swing, which fires it.
/// The hero makes no other attack until the kit's `Cast` has called `Deactivate` or `Cancel`; the
/// next cool-down counts from the start of the cast.
class BaseActiveSkill : public HeroActiveSkill, public BaseSkill {
public:
    static constexpr float MaxCoolDownPercent = 80;

    void Initialize(BaseCharacter& hero) override;
    bool CanActive() override;
    void Activate() override;
    void InitialCool() override;
    void DisableSkillRange() override { RemoveRangeChecker(); }
    /// Ends the cast, and leaves the skill ready at once.
    void Cancel();

    bool GetOwnerNormalAttackStop() const override { return isActive; }
    /// Game seconds, after all cuts; longer before the first cast of a stage.
    float GetTotalCoolTime() const;
    float GetCoolFillAmount() override;
    void CoolDown(const std::string& key, float percent, float duration) override;

    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override { RemoveRangeChecker(); }

protected:
    BaseActiveSkill() : BaseSkill(*this, E::SkillCategory::active) {}

    /// `NearestTarget`; when there is none, the cast is cancelled.
    Ref<BaseEnemy> NearestTargetOrCancel();

private:
    /// It runs out in whole seconds, counted from when its key was added.
    struct Cut {
        float percent = 0;
        float remainingSeconds = 0;
        float intoSecond = 0;
    };

    bool isCool = true;
    bool isFirstActive = true;
    float coolCheckTime = 0;
    float condition = 0;
    float coolDelayTime = 0;
    std::map<std::string, Cut> coolDownDict;
};
