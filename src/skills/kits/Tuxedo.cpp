/*
 * Strikes round the fortress on a steady beat, or gives the hero two buffs that share one
 * duration. The whirlwind deactivates only once its last beat has been waited out.
 */
#include "skills/kits/Tuxedo.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

void RotateAttack::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_interval = row.Float("damage_interval");
    attack_number = row.Int("attack_number");
}

void RotateAttack::Cast()
{
    PlaySound("Attack_Skill_Active_Tuxido");
    StartRoutine(CoWhirlwind());
}

Routine RotateAttack::CoWhirlwind()
{
    // Shown for as long as the beats last: 6 hits at 0.5 s make 3 s.
    DespawnAfter(SpawnArea("VFX_Whirlwind_Purple", FortressPosition(), range),
        damage_interval * static_cast<float>(attack_number));
    ShakeCamera(1, 1);
    // The centre is read anew for each hit.
    co_await TickThenWait(
        attack_number, damage_interval, [this] { HitCircle(FortressPosition(), range, damage); });
    Deactivate();
}

void TuxedoEnhanceSkill::ReadParameters(SkillParameters& row)
{
    // No range is read, since Cast() looks for no enemy.
    buff_duration = row.Float("buff_duration");
    buff_inc_attack_value = row.Float("buff_inc_attack_value");
    buff_inc_atk_speed_up_value = row.Float("buff_inc_atk_speed_up_value");
}

void TuxedoEnhanceSkill::Cast()
{
    PlaySound("Attack_Skill_Enhanced_Tuxido");
    BuffSelf(E::BuffType::Inc_Attack, buff_duration, buff_inc_attack_value);
    BuffSelf(E::BuffType::Inc_AttackSpeed, buff_duration, buff_inc_atk_speed_up_value);
}
