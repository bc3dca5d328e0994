/*
 * Fires rounds of branching beams, and launches a drone with figures worked out from its owner.
 * The active skill's Cast() starts the rounds and deactivates without waiting for them. Each round
 * picks its first enemies afresh and FireChain() spreads from each, with every beam and its damage
 * going through Zap(). The drone skill runs no routine of its own: it hands over stats, timings
 * and the slowing action in one go.
 */
#include "skills/kits/MechanicalSoldier.h"

#include "core/util/MathUtility.h"
#include "skills/framework/Kit.h"
#include "skills/kits/Drone.h"

using namespace Skill::Utility;

namespace {

// Also a divisor in FireChain(), so a larger value means fewer forks. With an allowance of 6 for a
// chain, 2 beams give 3 forks and 3 beams give 2.
constexpr int BeamsPerFork = 2;
constexpr float ForkReach = 3;
constexpr float BeamWidth = 0.7f;

} // namespace

void MechanicalSoldierActiveSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    max_enemy_amount = row.Int("max_enemy_amount");
    initial_target_amount = row.Int("initial_target_amount");
    shot_amount = row.Int("shot_amount");
    shot_delay = row.Float("shot_delay");
}

void MechanicalSoldierActiveSkill::Cast()
{
    StartRoutine(CoCreateEffect());
    Deactivate();
}

Routine MechanicalSoldierActiveSkill::CoCreateEffect()
{
    for (int shot = 0; shot < shot_amount; ++shot) {
        PlaySound("Attack_Skill_Active_Mecha");
        ShakeCamera(0.5f, 1);
        // Looked up again for each round, so enemies that arrived or moved during the delay are
        // counted.
        const EnemyList candidates = NearestFirst(FieldEnemiesWithin(range));
        if (candidates.empty()) {
            Cancel();
            continue;
        }
        // The size is tested before the index is used. The last test ends the round at a Ref that
        // has become null, as a chain fired earlier in this loop may have removed that enemy.
        for (int i = 0; i < initial_target_amount && i < std::ssize(candidates) && candidates[i];
            ++i)
            FireChain(*candidates[i]);
        co_await Fixed::WaitForSeconds(shot_delay);
    }
}

void MechanicalSoldierActiveSkill::FireChain(BaseEnemy& target) const
{
    // Taken before the hit, so the chain has its starting point whatever the damage does to the
    // enemy.
    Vec2 reached = target.Position();
    Zap(Muzzle(), target);

    // Whole-number division drops remainders: 12 enemies over 2 first targets gives 6, hence 3
    // forks, while 10 over 3 gives 3, hence 1. The caller's loop runs only when
    // initial_target_amount is at least 1, so it is never a zero divisor here.
    const int forks = max_enemy_amount / initial_target_amount / BeamsPerFork;
    for (int fork = 0; fork < forks; ++fork) {
        // Both beams of a fork leave from this one point. The next fork starts where the last
        // successful beam ended, or from the same point again if neither found an enemy.
        const Vec2 start = reached;
        for (int beam = 0; beam < BeamsPerFork; ++beam) {
            if (const Ref<BaseEnemy> next = FindRandomEnemy(start, ForkReach)) {
                reached = next->Center();
                Zap(start, *next);
            }
        }
    }
}

void MechanicalSoldierActiveSkill::Zap(Vec2 from, BaseEnemy& enemy) const
{
    SpawnBeam("Mecha_Active_Effect", from, enemy.Center(), BeamWidth);
    SpawnEffect("Mecha_Active_Hit", enemy.Center());
    // The damage comes last, because both effects above need the enemy's position.
    Hit(enemy, damage);
}

Ref<BaseEnemy> MechanicalSoldierActiveSkill::FindRandomEnemy(Vec2 position, float atk_range) const
{
    if (!HasTargets())
        return nullptr;
    EnemyList candidates = FieldEnemiesAround(position, atk_range);
    // Keeps the chain moving outward. From a point 5 away from the fortress, an enemy at 4 is
    // dropped, while one at 5 or 6 stays. The list may end up empty, so FireChain() tests the
    // result.
    std::erase_if(candidates, [position, fortress = FortressPosition()](const auto& enemy) {
        return Distance(fortress, enemy->Center()) < Distance(fortress, position);
    });
    return RandomOf(candidates);
}

void MechanicalSoldierEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    drone_life_time = row.Float("drone_life_time");
    drone_attack_per = row.Float("drone_attack_per");
    drone_attack_speed_per = row.Float("drone_attack_speed_per");
    drone_attack_range_per = row.Float("drone_attack_range_per");
    buff_dec_move_speed_value = row.Float("buff_dec_move_speed_value");
    lazer_attack_per = row.Float("lazer_attack_per");
    lazer_shot_count = row.Int("lazer_shot_count");
    lazer_shot_interval_1 = row.Float("lazer_shot_interval_1");
    lazer_shot_interval_2 = row.Float("lazer_shot_interval_2");
}

void MechanicalSoldierEnhanceSkill::Cast()
{
    S::StatInfo stat = owner->Stat();
    // stat is a copy, so the owner's own attack is untouched. The shares are percentages: a
    // drone_attack_per of 50 becomes a factor of 0.5.
    stat.attack = MathUtility::Multiply(stat.attack, drone_attack_per * 0.01f);
    const auto slow = [this](BaseEnemy& enemy) { Slow(enemy, ForLife, buff_dec_move_speed_value); };
    ComponentOf<Drone>(SpawnEffect("Drone", {}))
        .Activate({.owner = Ref(*owner).AnyLife(),
            .statInfo = stat,
            .attackSpeed = owner->GetAttackSpeed() * drone_attack_speed_per * 0.01f,
            .attackRange = owner->GetAttackRange() * drone_attack_range_per * 0.01f,
            .lifeTime = drone_life_time,
            .lazerAttackPer = lazer_attack_per,
            .lazerCount = lazer_shot_count,
            .lazerInterval_1 = lazer_shot_interval_1,
            .lazerInterval_2 = lazer_shot_interval_2,
            .hitAction = Guarded(slow)});
}
