/*
 * Lets the enhance flag choose the shot's template at launch and, read again at the hit, its
 * damage.
 */
#include "battle/heroes/Marin.h"

#include "battle/enemies/BaseEnemy.h"
#include "core/resources/PoolManager.h"
#include "data/Tables.h"

void Marin::Initialize()
{
    // Cleared before the base call, which initialises the skills; clearing afterwards would wipe
    // whatever they set here.
    skillDamage = 0;
    isEnhanceSkillActive = false;
    BaseCharacter::Initialize();
}

void Marin::CreateProjectile(Vec2 enemyCenter)
{
    FireShot(isEnhanceSkillActive ? "Shot_Marin_Enhanced" : GetCharacterData().prefab_weapon,
        enemyCenter, [self = Ref(*this)](BaseEnemy& enemy) {
            if (self)
                self->OnShotHit(enemy);
        });

    // The flash is drawn pointing up.
    const Vec2 muzzle = GetMuzzle();
    // A shot straight up has an angle of 90 and needs no turn; one to the right has 0 and turns by
    // -90.
    PoolManager::Instance().Spawn("Enhance_27_Muzzle", muzzle, (enemyCenter - muzzle).Angle() - 90);
}

void Marin::OnShotHit(BaseEnemy& enemy)
{
    const bool isPlain = isEnhanceSkillActive && !enemy.CheckBuff(E::BuffType::Marin_Marking);
    Strike(enemy, isPlain ? 0 : skillDamage, isEnhanceSkillActive);
}
