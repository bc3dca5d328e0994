/*
 * Sends one charge through the fortress, or one wave out from it, and buffs the party in the same
 * call. Neither skill has a coroutine: the framework carries the charge and the burns on after
 * Cast returns. In both, the hits and the party's buff have durations of their own.
 */
#include "skills/kits/Kit21.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

// The time is fixed, so a longer path means a faster bird: a damage_y_radius of 6 makes 12 units,
// or 10 a second.
constexpr float SweepSeconds = 1.2f;

} // namespace

void Active_21_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_y_radius = row.Float("damage_y_radius");
    dot_duration = row.Float("dot_duration");
    dot_interval = row.Float("dot_interval");
    dot_damage = row.Float("dot_damage");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
}

void Active_21_Skill::Cast()
{
    const Vec2 reach{0, damage_y_radius};
    // The burn is nested in the hit, so it follows from being struck and not from standing near
    // the path.
    Charge("Active_21_Effect", FortressPosition() - reach, FortressPosition() + reach, SweepSeconds,
        Hitting(damage, Burning(dot_damage, dot_duration, dot_interval)));
    BuffParty(E::BuffType::Inc_Attack, buff_duration, buff_value);
    Deactivate();
}

void Enhance_21_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    life_time = row.Float("life_time");
    buff_dec_damage_duration = row.Float("buff_dec_damage_duration");
    buff_dec_damage_value = row.Float("buff_dec_damage_value");
    buff_inc_defence_duration = row.Float("buff_inc_defence_duration");
    buff_inc_defence_value = row.Float("buff_inc_defence_value");
}

void Enhance_21_Skill::Cast()
{
    // The life_time concerns the picture alone; the wave strikes once, at the cast, over the same
    // radius.
    DespawnAfter(SpawnArea("Enhance_21_Effect", FortressPosition(), range), life_time);
    ShakeCamera(0.8f, 1);
    // Dec_Damage lessens what its bearer takes. It follows the hit, so it does not soften this
    // wave, but later blows on the survivors.
    HitCircle(FortressPosition(), range, damage,
        Inflicting(E::BuffType::Dec_Damage, buff_dec_damage_duration, buff_dec_damage_value));
    BuffParty(E::BuffType::Inc_Defence, buff_inc_defence_duration, buff_inc_defence_value);
}
