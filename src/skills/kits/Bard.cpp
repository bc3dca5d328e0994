/*
 * Casts an instant heal with buffs for the neighbours, and a piercing wave, both from numbers read
 * out of a parameter row. Neither skill needs a routine.
 */
#include "skills/kits/Bard.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

void PlayingMusicalInstrument::ReadParameters(SkillParameters& row)
{
    // The heal always goes by the sturdiest hero, so this is only checked.
    E::Parse<E::TargetType>(row.Text("recovery_base_type"));
    recovery_value = row.Float("recovery_value");
    buff_inc_atk_value = row.Float("buff_inc_atk_value");
    buff_inc_crit_chance_value = row.Float("buff_inc_crit_chance_value");
    buff_duration = row.Float("buff_duration");
}

void PlayingMusicalInstrument::Cast()
{
    PlaySound("Attack_Skill_Active_Bard");
    HealFortress(recovery_value, SturdiestHp());
    SpawnEffect("VFX_Encourage_Buff_Skill", FortressPosition());
    BuffNeighbours(E::BuffType::Inc_Attack, buff_duration, buff_inc_atk_value);
    BuffNeighbours(E::BuffType::Inc_Critical_Chance, buff_duration, buff_inc_crit_chance_value);
    // Nothing is left to wait for, so the skill ends within Cast, while the buffs run for their
    // own buff_duration.
    Deactivate();
}

void BardEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
}

void BardEnhanceSkill::Cast()
{
    PlaySound("Attack_Skill_Enhanced_Bard");
    // The dereference relies on CanAim, which holds only while there is a nearest target.
    FireShot(WaveToward("Bard_Enhance_Projectile", *NearestTarget()), Hitting(damage));
}
