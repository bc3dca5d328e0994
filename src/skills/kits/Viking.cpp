/*
 * Two skills that pair an attack with a rise in attack speed. The active one fires its axes and
 * ends at once, leaving each hit to the shots. The enhanced one picks a spot, then lets a routine
 * show the area, wait for the axe and deal the blast.
 */
#include "skills/kits/Viking.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float FirstAxeDegrees = 45;
constexpr float AxeFallSeconds = 0.5f;

} // namespace

void VikingActiveSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    projectile_amount = row.Int("projectile_amount");
    projectile_move_speed = row.Float("projectile_move_speed");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
}

void VikingActiveSkill::Cast()
{
    PlaySound("Attack_Skill_Active_Biking");
    FireRing({.effect = "Viking_Active_Projectile",
                 .from = FortressPosition(),
                 .direction = Vec2::FromAngle(FirstAxeDegrees),
                 .reach = ShotPlan::PastTheField,
                 .pierces = true,
                 .speed = projectile_move_speed},
        projectile_amount, Hitting(damage));
    // Does not wait for the axes, which are still flying when the skill ends.
    Deactivate();
    BuffParty(E::BuffType::Inc_AttackSpeed, buff_duration, buff_value);
}

void VikingEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
}

void VikingEnhanceSkill::Cast()
{
    PlaySound("Attack_Skill_Enhanced_Biking");
    // The position is read once, here. The axe lands on that spot even if the enemy walks on, and
    // may then strike others or nobody.
    StartRoutine(CreateEffect(RandomTarget()->Position()));
    BuffSelf(E::BuffType::Inc_AttackSpeed, buff_duration, buff_value);
}

Routine VikingEnhanceSkill::CreateEffect(Vec2 point)
{
    AtGameSpeed(SpawnArea("Viking_Enhance_Effect", point, damage_range));
    co_await Fixed::WaitForSeconds(AxeFallSeconds);
    ShakeCamera(1, 1);
    // Uses the same point and radius as the area shown before the wait, so the blast covers what
    // was marked.
    CircleBlast("Viking_Enhance_Impact", point, damage_range, damage);
}
