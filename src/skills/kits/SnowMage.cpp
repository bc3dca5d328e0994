/*
 * Casts a blizzard that follows one enemy, and a fan of ice that slows what it strikes, each with
 * buffs for heroes. The blizzard's damage runs in CoAction(), which goes on gusting after Cast()
 * has deactivated the skill. The fan deals its damage through Chill(), called back for an enemy
 * struck, while the heal and the party buff are given in Cast() whether or not anything is hit.
 */
#include "skills/kits/SnowMage.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

void SnowMageActiveSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage_range = row.Float("damage_range");
    damage_term = row.Float("damage_term");
    damage_duration = row.Float("damage_duration");
    damage = row.Float("damage");
    buff_dec_move_speed_duration = row.Float("buff_dec_move_speed_duration");
    buff_duc_move_speed_value = row.Float("buff_duc_move_speed_value");
    buff_crit_duration = row.Float("buff_crit_duration");
    buff_inc_crit_chance_value = row.Float("buff_inc_crit_chance_value");
    buff_inc_crit_damage_value = row.Float("buff_inc_crit_damage_value");
}

void SnowMageActiveSkill::Cast()
{
    PlaySound("Attack_Skill_Active_SnowMaze");
    // Needs an enemy in range, as RandomTarget() is dereferenced unchecked.
    StartRoutine(CoAction(TrackedPosition(*RandomTarget())));
    BuffNeighbours(
        E::BuffType::Inc_Critical_Chance, buff_crit_duration, buff_inc_crit_chance_value);
    BuffNeighbours(
        E::BuffType::Inc_Critical_Damage, buff_crit_duration, buff_inc_crit_damage_value);
    Deactivate();
}

// target is taken by value so that it lives in the coroutine's frame. A reference to Cast()'s
// temporary would dangle after the first wait.
Routine SnowMageActiveSkill::CoAction(TrackedPosition target)
{
    // Only whole terms count. With a duration of 5 and a term of 2 there are 2 gusts, and the area
    // is shown for 4 s, not 5, so it does not outlast them.
    const int gusts = TicksRoundedDown(damage_duration, damage_term);
    DespawnAfter(SpawnArea("SnowMage_Active_Effect", target.Get(), damage_range),
        damage_term * static_cast<float>(gusts));
    // The position is asked for again at each gust, so the damage moves with the enemy. Holding
    // target by reference works because this frame stays alive until the ticking is done.
    co_await TickThenWait(gusts, damage_term, [this, &target] { Gust(target.Get()); });
}

void SnowMageActiveSkill::Gust(Vec2 point) const
{
    CircleBlast("SnowMage_Active_Gust", point, damage_range, damage,
        Slowing(buff_dec_move_speed_duration, buff_duc_move_speed_value));
}

void SnowMageEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    shot_amount = row.Int("shot_amount");
    angle_distance = row.Float("angle_distance");
    buff_dec_move_speed_duration = row.Float("buff_dec_move_speed_duration");
    buff_dec_move_speed_value = row.Float("buff_dec_move_speed_value");
    recovery_value = row.Float("recovery_value");
    buff_inc_attack_speed_duration = row.Float("buff_inc_attack_speed_duration");
    buff_inc_attack_speed_value = row.Float("buff_inc_attack_speed_value");
}

void SnowMageEnhanceSkill::Cast()
{
    PlaySound("Attack_Skill_Enhanced_SnowMaze");
    // Overwritten only when there is a target. Otherwise the fan uses the point left by an earlier
    // cast.
    if (const Ref<BaseEnemy> target = NearestTarget())
        lastTargetCenter = target->Center();
    ShakeCamera(0.5f, 0.8f);
    FireFan(ShotAt("SnowMage_Enhance_Effect", lastTargetCenter, /*pierces=*/false), shot_amount,
        angle_distance, [this](BaseEnemy& enemy) { Chill(enemy); });
    HealFortress(recovery_value);
    BuffParty(
        E::BuffType::Inc_AttackSpeed, buff_inc_attack_speed_duration, buff_inc_attack_speed_value);
}

void SnowMageEnhanceSkill::Chill(BaseEnemy& enemy) const
{
    PlaySound("Mon_Attacked_SnowMazeEnhanced");
    // The slow depends on what Hit() returns, so the damage has to come first.
    if (Hit(enemy, damage))
        Slow(enemy, buff_dec_move_speed_duration, buff_dec_move_speed_value);
}
