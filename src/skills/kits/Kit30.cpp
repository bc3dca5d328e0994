/*
 * Pairs a thrown shield with a delayed strike that depends on how the fortress fares. The strike
 * reads the fortress twice, at the cast and after check_damage_time, and compares the two before
 * it picks the damage. Showing the undead state and granting it are separate steps, and the wait
 * for the strike runs apart from buff_duration.
 */
#include "skills/kits/Kit30.h"

#include "battle/BattleEvents.h"
#include "battle/fortress/Fortress.h"
#include "battle/managers/FortressManager.h"
#include "core/util/MathUtility.h"
#include "skills/framework/Kit.h"
#include "skills/projectiles/ReturnProjectile.h"

using namespace Skill::Utility;

namespace {

constexpr float SecondsEachWay = 0.9f;
constexpr float RiseSeconds = 0.2f;

void ShowOnHpBar(E::FortressState state)
{
    BattleEvents::Instance().fortressStateChanged.Emit(state);
}

} // namespace

void Active_30_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    projectile_range = row.Float("projectile_range");
    buff_dec_move_speed_duration = row.Float("buff_dec_move_speed_duration");
    buff_dec_move_speed_value = row.Float("buff_dec_move_speed_value");
    buff_inc_defence_duration = row.Float("buff_inc_defence_duration");
    buff_inc_defence_value = row.Float("buff_inc_defence_value");
}

void Active_30_Skill::Cast()
{
    // With no target, the throw and the Deactivate here are skipped, but the party buff below
    // still applies.
    if (const Ref<BaseEnemy> target = NearestTargetOrCancel()) {
        Throw((target->Center() - Muzzle()).Normalized());
        Deactivate();
    }
    BuffParty(E::BuffType::Inc_Defence, buff_inc_defence_duration, buff_inc_defence_value);
}

void Active_30_Skill::Throw(Vec2 direction) const
{
    ComponentOf<ReturnProjectile>(SpawnEffect("Active_30_Effect", Muzzle(), direction))
        .Initialize()
        .SetCollsionAction(
            Hitting(damage, Slowing(buff_dec_move_speed_duration, buff_dec_move_speed_value)))
        .Active(direction * projectile_range, SecondsEachWay);
}

void Enhance_30_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    check_damage_time = row.Float("check_damage_time");
    recieve_damage_per = row.Float("recieve_damage_per");
    first_condition_damage = row.Float("first_condition_damage");
    second_condition_damage = row.Float("second_condition_damage");
    buff_duration = row.Float("buff_duration");
}

void Enhance_30_Skill::Cast()
{
    BuffFortress(E::BuffType::UnDead, buff_duration);
    ShowOnHpBar(E::FortressState::Undead);
    // Every effect resets the bar as it ends; they share one duration, so the repeats fall
    // together.
    for (const BaseCharacter* hero : Party())
        DespawnAfter(SpawnEffect("Buff_Undying", hero->Position()), buff_duration,
            [] { ShowOnHpBar(E::FortressState::Normal); });
    StartRoutine(CoCreateEffect());
}

Routine Enhance_30_Skill::CoCreateEffect()
{
    const Fortress& fortress = FortressManager::Instance().GetFortress();
    const BigInt startHp = fortress.Hp();
    damageAtCast = fortress.AmountOfDamageReceived();

    co_await Fixed::WaitForSeconds(check_damage_time);
    // Damage is taken from the running count, so healing cannot hide it, but the HP must be lower
    // too. From 1000 HP with recieve_damage_per 20, taking 250 and standing at 900 qualifies;
    // healed back to 1000 it does not.
    const BigInt taken = fortress.AmountOfDamageReceived() - damageAtCast;
    const bool hasSuffered = fortress.Hp() < startHp &&
        taken >= MathUtility::Multiply(startHp, recieve_damage_per * 0.01f);
    AtGameSpeed(SpawnArea("Enhance_30_Effect", FortressPosition(), range));

    // The effect gets 0.2 s to rise before the damage lands.
    co_await Fixed::WaitForSeconds(RiseSeconds);
    ShakeCamera(0.8f, 1);
    HitCircle(
        FortressPosition(), range, hasSuffered ? second_condition_damage : first_condition_damage);
}
