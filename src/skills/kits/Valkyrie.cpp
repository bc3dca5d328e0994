/*
 * Reads each skill's numbers from a table row and turns a cast into damage and a buff. The active
 * skill gives up the cast when no target is found, and deals its blow from a routine after a short
 * dash. The enhanced one strikes within the cast itself and buffs its hero whether or not it found
 * an enemy.
 */
#include "skills/kits/Valkyrie.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float DashSeconds = 0.1f;

} // namespace

void ShieldPush::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage_range = row.Float("damage_range");
    damage = row.Float("damage");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
    nuckback_value = row.Float("nuckback_value");
}

void ShieldPush::Cast()
{
    const Ref<BaseEnemy> target = NearestTargetOrCancel();
    if (!target)
        return;
    owner->SetTargetCenter(target->Position());
    PlaySound("Attack_Skill_Active_Balkiri");
    StartRoutine(CoCreateEffect(target->Center()));
    DespawnAfter(SpawnEffect("VFX_Shield_Buff_Skill", FortressPosition()), buff_duration);
    // The barrier takes a fraction where the table holds a percentage: a buff_value of 30 is
    // passed as 0.3.
    BuffFortress(E::BuffType::Barrior, buff_duration, buff_value * 0.01f);
}

Routine ShieldPush::CoCreateEffect(Vec2 targetPosition)
{
    // Impact point and direction are settled before the wait, so an enemy that moves during the
    // dash does not shift the blow.
    const Vec2 impact = GetFortressEdgePoint(targetPosition);
    const Vec2 outward = (targetPosition - FortressPosition()).Normalized();
    SpawnEffect("VFX_ShieldDash_Skill", impact, outward).SetLocalScale(damage_range);

    co_await Fixed::WaitForSeconds(DashSeconds);
    ShakeCamera(1, 1);
    HitCircle(impact, damage_range, damage,
        [&](BaseEnemy& survivor) { survivor.NuckBack(outward, nuckback_value); });
    // Ends the skill only after the blow, since Cast returns while the dash is still under way.
    Deactivate();
}

void ValkyrieEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_x_range = row.Float("damage_x_range");
    damage_y_range = row.Float("damage_y_range");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
    stun_duration = row.Float("stun_duration");
}

void ValkyrieEnhanceSkill::Cast()
{
    PlaySound("Attack_Skill_Enhanced_Balkiri");
    if (const Ref<BaseEnemy> target = NearestTarget())
        CreateEffect(target->Center());
    BuffSelf(E::BuffType::Inc_Defence, buff_duration, buff_value);
}

void ValkyrieEnhanceSkill::CreateEffect(Vec2 targetCenter) const
{
    const Vec2 way = targetCenter - OwnerCenter();
    const Vec2 size{damage_x_range, damage_y_range};
    ShakeCamera(1, 1);
    const Object& effect = SpawnEffect("Valkyrie_Effect", OwnerCenter(), way);
    // Puts the strike as far out as the target is: an enemy 3 units away gives {0, 3}.
    effect.Find("Strike")->SetLocalPosition({0, way.Length()});
    effect.Find("Area")->SetLocalScale(size);
    HitBox(OwnerCenter(), size, way, damage, Stunning(stun_duration));
}
