/*
 * Covers a rolling charge that ends in a burst and a lobbed pot that supports the party. Both hand
 * their later work to callbacks, so Cast returns while the barrel or pot is still on its way.
 */
#include "skills/kits/Kit26.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

/// It waits for an enemy within this distance.
constexpr float HoneyRange = 10;

} // namespace

void Active_26_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    dest_time = row.Float("dest_time");
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    bomb_damage = row.Float("bomb_damage");
    stun_duration = row.Float("stun_duration");
}

void Active_26_Skill::Cast()
{
    const Vec2 aim = RandomTarget()->Center();
    // The enemy gives the direction and not the distance: with (0.6, 0.8) and a range of 10, the
    // end is (6, 8).
    const Vec2 end = (aim - Muzzle()).Normalized() * range;
    // The end point is captured by value because Burst runs after Cast has returned.
    Charge("Active_26_Effect", GetFortressEdgePoint(aim), end, dest_time, Hitting(damage),
        [this, end] { Burst(end); });
    Deactivate();
}

void Active_26_Skill::Burst(Vec2 point) const
{
    ShakeCamera(0.8f, 1);
    CircleBlast("Active_26_End", point, damage_range, bomb_damage, Stunning(stun_duration));
}

void Enhance_26_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(HoneyRange);
    recovery_duration = row.Float("recovery_duration");
    recovery_interval = row.Float("recovery_interval");
    recovery_value = row.Float("recovery_value");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
}

void Enhance_26_Skill::Cast()
{
    Lob({.effect = "Enhance_26_Effect", .to = FortressPosition()},
        [this](Vec2, const EnemyList&) { Spill(); });
}

// The healing runs as its own routine, so the defence buff starts at once and keeps its own
// duration.
void Enhance_26_Skill::Spill()
{
    SpawnEffect("Enhance_26_End", FortressPosition());
    StartRoutine(TickThenWait(TicksRoundedDown(recovery_duration, recovery_interval),
        recovery_interval, [this] { HealFortress(recovery_value); }));
    BuffParty(E::BuffType::Inc_Defence, buff_duration, buff_value);
}
