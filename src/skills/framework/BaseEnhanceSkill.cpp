/*
 * Counts the hero's normal attacks through `AttackAction` until `condition` is met, then lets
 * `Activate` spend the count on a cast.
 */
#include "skills/framework/BaseEnhanceSkill.h"

#include "battle/heroes/BaseCharacter.h"
#include "data/tables/HeroTables.h"

void BaseEnhanceSkill::Initialize(BaseCharacter& hero)
{
    Allocate(hero);
    conditionCheck = 0;
    condition = GetSkillData().condition;
    hero.AttackAction.SubscribeOnce(this, &BaseEnhanceSkill::OnOwnerAttack);
}

bool BaseEnhanceSkill::CanActive()
{
    return conditionCheck >= condition && (!NeedsTarget() || HasTargets());
}

void BaseEnhanceSkill::Activate()
{
    if (!CanActive() || !CanAim()) {
        Deactivate();
        return;
    }
    // Cleared, not reduced by `condition`: with 7 shots counted and 5 needed, the extra 2 are
    // lost.
    conditionCheck = 0;
    BeginCast("VFX_Enhanced_invoke");
}

void BaseEnhanceSkill::InitialCool()
{
    isActive = false;
    conditionCheck = 0;
}
