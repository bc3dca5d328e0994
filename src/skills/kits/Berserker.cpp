/*
 * Casts a delayed roar round the fortress and a wave that wounds. The roar's Cast shows the area
 * and leaves the damage, the push and the buff to CoDamage, which also ends the skill. The wave
 * does its work through the hit callback, which calls Wound for survivors.
 */
#include "skills/kits/Berserker.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float BreathSeconds = 0.3f;

} // namespace

void BerserketActiveSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    nuckback_value = row.Float("nuckback_value");
    buff_duration = row.Float("buff_duration");
    // This key lacks the "_value" ending of the member.
    buff_inc_crit_chance_value = row.Float("buff_inc_crit_chance");
}

void BerserketActiveSkill::Cast()
{
    // Without a target the cast stops before any sound or effect.
    if (!NearestTargetOrCancel())
        return;
    PlaySound("Attack_Skill_Active_Berserker");
    AtGameSpeed(SpawnArea("Berserker_Active_Effect", FortressPosition(), damage_range));
    StartRoutine(CoDamage());
}

Routine BerserketActiveSkill::CoDamage()
{
    co_await Fixed::WaitForSeconds(BreathSeconds);
    ShakeCamera(1, 1);
    CircleBlast("Berserker_Active_Roar", FortressPosition(), damage_range, damage,
        [this](BaseEnemy& survivor) {
            // The vector keeps its length, so an enemy 4 units from the muzzle is handed twice the
            // push of one at 2.
            survivor.NuckBack(survivor.Position() - Muzzle(), nuckback_value);
        });
    BuffSelf(E::BuffType::Inc_Critical_Chance, buff_duration, buff_inc_crit_chance_value);
    Deactivate();
}

void BerserkerEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    dot_duration = row.Float("dot_duration");
    dot_interval = row.Float("dot_interval");
    dot_damage = row.Float("dot_damage");
}

void BerserkerEnhanceSkill::Cast()
{
    PlaySound("Attack_Skill_Enhanced_Berserker");
    ShakeCamera(0.5f, 1);
    FireShot(WaveToward("Berserker_Enhance_Effect", *NearestTarget()),
        Hitting(damage, [this](BaseEnemy& survivor) { Wound(survivor); }));
}

void BerserkerEnhanceSkill::Wound(BaseEnemy& enemy) const
{
    Burn(enemy, dot_damage, dot_duration, dot_interval);
    // The mark lasts as long as the burn it stands for.
    DespawnAfter(AttachEffect("Berserker_Wound", enemy, enemy.Center()), dot_duration);
}
