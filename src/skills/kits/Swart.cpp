/*
 * Shoots a chosen set of enemies one after another, and throws a bomb whose cloud goes on hurting.
 * CreateProjectile() fixes its targets at the start, marks them all, and checks each again before
 * its bolt leaves. In the enhanced skill Cast(), Land() and the ticks share effect, so a tick need
 * not know whether the bomb has landed.
 */
#include "skills/kits/Swart.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float AimSeconds = 0.8f;
constexpr float SecondsBetweenBolts = 0.2f;
constexpr float BoltSpeed = 30;

} // namespace

void SwartActiveSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    target_amount = row.Int("target_amount");
    stun_duration = row.Float("stun_duration");
}

void SwartActiveSkill::Cast()
{
    StartRoutine(CreateProjectile());
}

EnemyList SwartActiveSkill::ChooseTargets() const
{
    // The order matters below: the nearest enemy is at the back, where pop_back() takes it.
    EnemyList candidates = FarthestFirst(Targets());
    EnemyList targets;
    // A boss takes the place of the nearest, and is shot again if it is also among the farthest.
    if (const Ref<BaseEnemy> boss = FirstBossOf(candidates)) {
        targets.push_back(boss);
        // The list cannot be empty here, because the boss came from it.
        candidates.pop_back();
    }
    // With a target_amount of 3, five candidates and a boss, the boss goes first, the nearest is
    // dropped, and the two farthest fill the rest.
    for (const Ref<BaseEnemy>& enemy : candidates)
        if (std::ssize(targets) < target_amount)
            targets.push_back(enemy);
    return targets;
}

Routine SwartActiveSkill::CreateProjectile()
{
    const EnemyList targets = ChooseTargets();
    for (const Ref<BaseEnemy>& target : targets)
        AtGameSpeed(AttachEffect("Swart_Active_Effect", *target, target->Position()));
    // Three live targets take 0.8 s of aiming and 3 times 0.2 s of shooting, so the skill
    // deactivates after 1.4 s.
    co_await Fixed::WaitForSeconds(AimSeconds);

    for (const Ref<BaseEnemy>& target : targets) {
        ShakeCamera(0.5f, 1);
        // An enemy may be lost during the aiming or to an earlier bolt. Skipping it skips its
        // pause too.
        if (!CheckActiveEnemy(target))
            continue;
        Shoot(*target);
        co_await Fixed::WaitForSeconds(SecondsBetweenBolts);
    }
    Deactivate();
}

void SwartActiveSkill::Shoot(BaseEnemy& enemy) const
{
    PlaySound("Attack_Skill_Active_Swat");
    SwingAt(enemy.Center());
    // The bolt needs time to arrive, so the callback holds a Ref and tests it before reading the
    // enemy's centre.
    Chase("Swart_Active_Projectile", Muzzle(), enemy, BoltSpeed, [this, target = Ref(enemy)] {
        PlaySound("Mon_Attacked_Normal");
        if (target)
            SpawnEffect("Swart_Active_Hit", target->Center());
        Hit(target, damage, Stunning(stun_duration));
    });
}

void SwartEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    dot_duration = row.Float("dot_duration");
    dot_term = row.Float("dot_term");
    dot_value = row.Float("dot_value");
    buff_value = row.Float("buff_value");
}

void SwartEnhanceSkill::Cast()
{
    effect = TrackedPosition(Lob(
        {.effect = "Swart_Bazier_Effect", .to = RandomTarget()->Position(), .radius = damage_range},
        [this](Vec2 point, const EnemyList& enemies) { Land(point, enemies); }));
    // Ticks count from the throw and read effect each time, so an early one strikes round the bomb
    // in flight.
    StartRoutine(WaitThenTick(TicksRoundedUp(dot_duration, dot_term), dot_term,
        [this] { HitCircle(effect.Get(), damage_range, dot_value); }));
}

void SwartEnhanceSkill::Land(Vec2 point, const EnemyList& enemies)
{
    PlaySound("Attack_Skill_Enhanced_Swat");
    effect = TrackedPosition(
        DespawnAfter(SpawnArea("Swart_Enhance_Effect", point, damage_range), dot_duration));
    // Only those caught by the landing are weakened. Enemies who come into the cloud later take
    // just the ticks.
    HitAll(enemies, damage, Inflicting(E::BuffType::Dec_Attack, ForLife, buff_value));
}
