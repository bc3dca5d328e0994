/*
 * Sends out moving attackers whose hits come back to the skill through callbacks. The active skill
 * looks for a target first and does nothing more without one, then fires one piercing shot that
 * calls RunOver for the enemies it meets. The enhanced skill buffs its hero and starts a routine
 * that releases walkers at intervals, each ending in Explode. Both callbacks hold the skill
 * itself, so it must outlive what it has sent out.
 */
#include "skills/kits/Woodman.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

void WoodmanActiveSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    projectile_speed = row.Float("projectile_speed");
    buff_dec_move_speed_duration = row.Float("buff_dec_move_speed_duration");
    buff_dec_move_speed_value = row.Float("buff_dec_move_speed_value");
    buff_inc_defence_duration = row.Float("buff_inc_defence_duration");
    buff_inc_defence_value = row.Float("buff_inc_defence_value");
}

void WoodmanActiveSkill::Cast()
{
    const Ref<BaseEnemy> target = NearestTargetOrCancel();
    if (!target)
        return;
    PlaySound("Attack_Skill_Active_Woodsman");
    // Starts at the wall but aims along the line from the fortress's middle to the target.
    // Piercing lets it go on past that enemy until its reach is spent.
    FireShot({.effect = "WoodMan_Active_Effect",
                 .from = GetFortressEdgePoint(target->Position()),
                 .direction = target->Position() - FortressPosition(),
                 .reach = range,
                 .pierces = true,
                 .speed = projectile_speed},
        [this](BaseEnemy& enemy) { RunOver(enemy); });
    BuffFortress(E::BuffType::Inc_Defence, buff_inc_defence_duration, buff_inc_defence_value);
    // The log rolls on after this. RunOver reads damage and slow from the skill's fields at the
    // moment of each hit, not at the cast.
    Deactivate();
}

void WoodmanActiveSkill::RunOver(BaseEnemy& enemy) const
{
    PlaySound("Mon_Attacked_Normal");
    ShakeCamera(1, 0.8f);
    // The slow depends on what Hit returns, so not every enemy touched is slowed.
    if (Hit(enemy, damage))
        Slow(enemy, buff_dec_move_speed_duration, buff_dec_move_speed_value);
}

void WoodmanEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    woodman_spawn_delay = row.Float("woodman_spawn_delay");
    woodman_count = row.Int("woodman_count");
    woodman_range = row.Float("woodman_range");
    woodman_move_speed = row.Float("woodman_move_speed");
    woodman_life_time = row.Float("woodman_life_time");
    buff_dec_move_speed_value = row.Float("buff_dec_move_speed_value");
    buff_duration = row.Float("buff_duration");
    buff_inc_defence_value = row.Float("buff_inc_defence_value");
}

void WoodmanEnhanceSkill::Cast()
{
    BuffSelf(E::BuffType::Inc_Defence, buff_duration, buff_inc_defence_value);
    StartRoutine(CreateWoodman());
}

Routine WoodmanEnhanceSkill::CreateWoodman()
{
    const WalkerPlan acorn{.effect = "Woodman_Effect",
        .speed = woodman_move_speed,
        .lifeTime = woodman_life_time,
        .radius = woodman_range};
    // Targets are checked anew before each acorn, as the field may empty during a wait. That ends
    // the loop, and acorns not yet sent are dropped. With a count of 5 and a delay of 0.2, the
    // last leaves about 0.8 seconds after the first.
    for (int i = 0; i < woodman_count && HasTargets(); ++i) {
        SendWalker(acorn, *RandomTarget(),
            [this](Vec2 point, const EnemyList& enemies) { Explode(point, enemies); });
        co_await Fixed::WaitForSeconds(woodman_spawn_delay);
    }
}

void WoodmanEnhanceSkill::Explode(Vec2 point, const EnemyList& enemies) const
{
    PlaySound("Attack_Skill_VariatyExplosion");
    SpawnArea("Woodman_Enhance_Bomb_Effect", point, woodman_range);
    HitAll(enemies, damage, Slowing(ForLife, buff_dec_move_speed_value));
}
