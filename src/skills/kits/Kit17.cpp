/*
 * Grants timed buffs and runs one timed zone for each skill. The active skill borrows the shared
 * range checker: it installs handlers for enemies that enter and leave, waits out the duration,
 * then clears them. The enhance skill picks a spot once and strikes that circle at a steady pace
 * from a coroutine.
 */
#include "skills/kits/Kit17.h"

#include "skills/framework/Kit.h"
#include "skills/targeting/SkillRangeChecker.h"

using namespace Skill::Utility;

namespace {

// Adding and removing must use the same key, or an enemy that leaves would keep its hurry.
constexpr const char* HurryKey = "Active_17";
// The floor opens for this long before its first tick, so the time is also added to the life of
// the effect.
constexpr float OpeningSeconds = 0.5f;

} // namespace

void Active_17_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    duration = row.Float("duration");
    buff_inc_move_speed_value = row.Float("buff_inc_move_speed_value");
    buff_inc_defence_value = row.Float("buff_inc_defence_value");
    buff_inc_crit_chance_value = row.Float("buff_inc_crit_chance_value");
    buff_inc_crit_damage_value = row.Float("buff_inc_crit_damage_value");
}

void Active_17_Skill::Cast()
{
    BuffParty(E::BuffType::Inc_Defence, duration, buff_inc_defence_value);
    BuffParty(E::BuffType::Inc_Critical_Chance, duration, buff_inc_crit_chance_value);
    BuffParty(E::BuffType::Inc_Critical_Damage, duration, buff_inc_crit_damage_value);
    DespawnAfter(SpawnArea("Active_17_Effect", FortressPosition(), range), duration);
    Deactivate();
    // The skill is already deactivated here; the window lives on in the routine for the whole
    // duration.
    StartRoutine(CoOpenWindow());
}

Routine Active_17_Skill::CoOpenWindow()
{
    // The buff's duration counts from the moment of entry, not from the cast. The handler for
    // leaving captures nothing, so it does not depend on this skill.
    skillRangeChecker->SetEvent(Guarded([this](BaseEnemy& entrant) {
        Buff(entrant, E::BuffType::Inc_MoveSpeed, duration, buff_inc_move_speed_value, HurryKey);
    }),
        [](BaseEnemy& leaver) { leaver.RemoveBuff(E::BuffType::Inc_MoveSpeed, HurryKey); });
    co_await Fixed::WaitForSeconds(duration);
    CloseWindow();
}

// Reached both at the end of the window and from OnDisable, so it may run twice or with no window
// open. Setting empty handlers again does no harm, and the checker may be null.
void Active_17_Skill::CloseWindow()
{
    if (skillRangeChecker)
        skillRangeChecker->SetEvent({}, {});
}

void Enhance_17_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    life_time = row.Float("life_time");
    damage_range = row.Float("damage_range");
    damage_interval = row.Float("damage_interval");
    damage = row.Float("damage");
    buff_inc_move_speed_duration = row.Float("buff_inc_move_speed_duration");
    buff_inc_move_speed_value = row.Float("buff_inc_move_speed_value");
    buff_dec_damage_duration = row.Float("buff_dec_damage_duration");
    buff_dec_damage_value = row.Float("buff_dec_damage_value");
}

void Enhance_17_Skill::Cast()
{
    StartRoutine(CoCreateEffect(RandomTarget()->Position()));
    BuffFortress(E::BuffType::Dec_Damage, buff_dec_damage_duration, buff_dec_damage_value);
}

Routine Enhance_17_Skill::CoCreateEffect(Vec2 point)
{
    // A life_time of 5 and an interval of 2 give 2 ticks, at 0.5 and 2.5 seconds. The effect then
    // goes at 4.5, when the last wait ends.
    const int ticks = TicksRoundedDown(life_time, damage_interval);
    DespawnAfter(SpawnArea("Enhance_17_Effect", point, damage_range),
        OpeningSeconds + static_cast<float>(ticks) * damage_interval);
    co_await Fixed::WaitForSeconds(OpeningSeconds);
    ShakeCamera(0.8f, 1);
    // The circle is searched afresh at each tick, so those who walk off are spared and latecomers
    // are hurt.
    co_await TickThenWait(ticks, damage_interval, [this, point] {
        HitCircle(point, damage_range, damage,
            Inflicting(E::BuffType::Inc_MoveSpeed, buff_inc_move_speed_duration,
                buff_inc_move_speed_value));
    });
}
