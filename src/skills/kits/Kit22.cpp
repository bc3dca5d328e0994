/*
 * Drives two projectiles in turn across fixed paths, and shields and heals the fortress in one
 * call. The rams form a chain: SendRam launches one, and its arrival calls SendRam for the next,
 * until the paths run out. Touches on the way go to Butt.
 */
#include "skills/kits/Kit22.h"

#include "skills/framework/Kit.h"
#include "skills/projectiles/TweenProjectile.h"

using namespace Skill::Utility;

namespace {

// Entries with the same index make one path, and the end of the chain is judged by this array
// alone, so both must stay equally long. The points are field positions, about 21 units apart, and
// the paths cross at the origin.
constexpr std::array sourceArray{Vec2{5.5f, -9}, Vec2{5.5f, 9}};
constexpr std::array destArray{Vec2{-5.5f, 9}, Vec2{-5.5f, -9}};
/// The ward waits for an enemy this near.
constexpr float WardRange = 8;

} // namespace

void Active_22_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    move_speed = row.Float("move_speed");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
    nuckback_value = row.Float("nuckback_value");
}

void Active_22_Skill::Cast()
{
    SendRam(0);
    Deactivate();
}

void Active_22_Skill::SendRam(std::size_t index)
{
    if (index == sourceArray.size())
        return;
    Object& ram = SpawnEffect("Active_22_Effect", sourceArray[index]);
    ComponentOf<TweenProjectile>(ram)
        .Initialize()
        .SetMoveSpeed(move_speed)
        .SetDestAction(Guarded([this, index] { SendRam(index + 1); }))
        .SetCollsionAction(Guarded([this, &ram](BaseEnemy& enemy) { Butt(enemy, ram.Position()); }))
        .SetDestPosition(destArray[index])
        .Activate();
}

void Active_22_Skill::Butt(BaseEnemy& enemy, Vec2 from) const
{
    ShakeCamera(0.3f, 0.5f);
    SpawnEffect("Active_22_Hit", enemy.Center());
    // Pushing and slowing belong to the callback for survivors, so they come after the damage.
    Hit(enemy, damage, [this, from](BaseEnemy& survivor) {
        PushAway(survivor, from, nuckback_value);
        Slow(survivor, buff_duration, buff_value);
    });
}

void Enhance_22_Skill::ReadParameters(SkillParameters& row)
{
    // The row does not set this range, unlike those of the other skills here.
    SetRange(WardRange);
    buff_dec_damage_duration = row.Float("buff_dec_damage_duration");
    buff_dec_damage_value = row.Float("buff_dec_damage_value");
    recovery_value = row.Float("recovery_value");
}

void Enhance_22_Skill::Cast()
{
    DespawnAfter(SpawnEffect("Enhance_22_Effect", FortressPosition()), buff_dec_damage_duration);
    BuffFortress(E::BuffType::Dec_Damage, buff_dec_damage_duration, buff_dec_damage_value);
    // The hero's health is passed as the base of the share, so the heal depends on its value at
    // the cast.
    HealFortress(recovery_value, owner->GetHp());
}
