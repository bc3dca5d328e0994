/*
 * Runs a timed volley of homing missiles and a single lobbed area attack. The volley is a
 * coroutine in two passes: the first collects one lock per shot over aim_duration, the second
 * launches a missile at each lock over shot_duration, and Blast deals damage where a missile
 * reports its hit. The blasts of a cast share damagedTargetList, which Cast empties first. The
 * lobbed attack does its work in Land, when the projectile arrives.
 */
#include "skills/kits/Kit24.h"

#include "battle/BattleEvents.h"
#include "engine/base/Random.h"
#include "skills/framework/Kit.h"
#include "skills/projectiles/HomingMissile.h"

using namespace Skill::Utility;

namespace {

constexpr float BossLockScale = 1.5f;
constexpr float WhirlSeconds = 1;

/// An enemy, and where the firework goes if it falls before the launch.
struct Lock {
    Ref<BaseEnemy> enemy;
    Vec2 aim;
};

void ShowLock(BaseEnemy& enemy)
{
    // Several locks can fall on one boss, so its markers are scattered by up to one unit instead
    // of covering each other.
    const Vec2 offset = enemy.IsBoss ? Random::Cosmetic().InsideUnitCircle() : Vec2{};
    AttachEffect(
        "Active_24_Lockon", enemy, enemy.Center() + offset, enemy.IsBoss ? BossLockScale : 1);
}

} // namespace

void Active_24_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    projectile_amount = row.Int("projectile_amount");
    aim_duration = row.Float("aim_duration");
    shot_duration = row.Float("shot_duration");
    damage_range = row.Float("damage_range");
    second_damage = row.Float("second_damage");
}

void Active_24_Skill::Cast()
{
    damagedTargetList.clear();
    StartRoutine(CoCreatEffect());
}

Routine Active_24_Skill::CoCreatEffect()
{
    const auto& testModeBoss = BattleEvents::Instance().testModeBoss;
    const Ref<BaseEnemy> boss =
        testModeBoss ? Ref<BaseEnemy>(testModeBoss()) : FirstBossOf(Targets());
    const auto count = static_cast<float>(projectile_amount);

    std::vector<Lock> locks;
    // Declared outside the loop so that the last lock carries over. If nobody new is found, the
    // shot reuses that enemy, or its last aim point once it has fallen; with no lock to fall back
    // on, the volley ends empty.
    Lock lock;
    for (int i = 0; i < projectile_amount; ++i) {
        if (const Ref<BaseEnemy> target = CheckActiveEnemy(boss) ? boss : RandomFarTarget())
            lock.enemy = target;
        if (CheckActiveEnemy(lock.enemy)) {
            lock.aim = lock.enemy->Center();
            ShowLock(*lock.enemy);
        } else if (locks.empty()) {
            break;
        }
        locks.push_back(lock);
        co_await Fixed::WaitForSeconds(aim_duration / count);
    }

    bool isFlip = true;
    for (const auto& [enemy, aim] : locks) {
        ComponentOf<HomingMissile>(SpawnEffect("Active_24_Missile", OwnerCenter()))
            .Initialize()
            .SetHitAction(Guarded([this](Vec2 point) { Blast(point); }))
            .SetTarget(enemy)
            .SetDestPosition(aim)
            .Active(isFlip);
        isFlip = !isFlip;
        co_await Fixed::WaitForSeconds(shot_duration / count);
    }
    Deactivate();
}

// Picks from the farthest projectile_amount enemies that are not bosses: with 3 shots and 8 such
// enemies, one of the 3 farthest. Taking the smaller size keeps resize from padding a short list
// with null entries.
Ref<BaseEnemy> Active_24_Skill::RandomFarTarget() const
{
    EnemyList candidates = FarthestFirst(Targets());
    std::erase_if(candidates, [](const Ref<BaseEnemy>& enemy) { return enemy->IsBoss; });
    candidates.resize(std::min(candidates.size(), static_cast<std::size_t>(projectile_amount)));
    return RandomOf(candidates);
}

void Active_24_Skill::Blast(Vec2 point)
{
    SpawnArea("Active_24_End", point, damage_range);
    ShakeCamera(0.5f, 1);
    for (const Ref<BaseEnemy>& enemy : GetOverlapEnemyListByCircle(point, damage_range)) {
        // An enemy counts as hit from the first blast of any missile in the cast. With damage 200
        // and second_damage 30, that blast deals 200 and each later one 60.
        const bool isFirst = std::ranges::find(damagedTargetList, enemy) == damagedTargetList.end();
        if (isFirst)
            damagedTargetList.push_back(enemy);
        Hit(enemy, isFirst ? damage : damage * second_damage * 0.01f);
    }
}

void Enhance_24_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    additive_damage_range = row.Float("additive_damage_range");
    additive_damage = row.Float("additive_damage");
    stun_duration = row.Float("stun_duration");
    dot_interval = row.Float("dot_interval");
}

void Enhance_24_Skill::Cast()
{
    Lob({.effect = "Enhance_24_Effect", .to = RandomTarget()->Center(), .radius = damage_range},
        std::bind_front(&Enhance_24_Skill::Land, this));
}

void Enhance_24_Skill::Land(Vec2 point, const EnemyList& enemies) const
{
    DespawnAfter(SpawnArea("Enhance_24_Sub_Effect", point, damage_range), WhirlSeconds);
    DespawnAfter(SpawnArea("Enhance_24_Fire", point, additive_damage_range), WhirlSeconds);
    ShakeCamera(0.3f, 1);
    HitAll(enemies, damage, [this, point](BaseEnemy& survivor) {
        Stun(survivor, stun_duration);
        // The direction runs from the survivor to the point, so the push draws it inward.
        survivor.NuckBack((point - survivor.Position()).Normalized(), additive_damage_range / 2);
    });
    // A new search, since the burning circle has its own radius. The burn lasts as long as the
    // stun.
    for (const Ref<BaseEnemy>& enemy : GetOverlapEnemyListByCircle(point, additive_damage_range))
        Burn(*enemy, additive_damage, stun_duration, dot_interval);
}
