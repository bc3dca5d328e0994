/*
 * Launches effects that move: straight shots, fans, rings, lobbed arcs, walkers, chasers and
 * charges. ShotAt and WaveToward only fill in a ShotPlan; FireShot turns one into a projectile,
 * and FireFan and FireRing call it once per direction. Each launcher spawns an effect, sets up the
 * component it finds there and starts it last. Callbacks pass through Guarded before a component
 * gets them.
 */
#include "skills/areas/TriggerEvent.h"
#include "skills/effects/Effects.h"
#include "skills/framework/SkillVerbs.h"
#include "skills/projectiles/BazierCurveProjectile.h"
#include "skills/projectiles/FollowTarget.h"
#include "skills/projectiles/Projectile.h"
#include "skills/projectiles/TargettingProjectile.h"
#include "skills/projectiles/TweenProjectile.h"

using namespace Skill::Utility;

ShotPlan SkillVerbs::ShotAt(std::string_view effect, Vec2 point, bool pierces) const
{
    return {.effect = effect,
        .from = Muzzle(),
        .direction = point - Muzzle(),
        .reach = range,
        .pierces = pierces};
}

// The wave starts at the owner, but its direction runs from the fortress to the enemy, so it
// travels parallel to that line. With the fortress at (0, 0), the owner at (1, 0) and an enemy at
// (0, 5), it moves straight up along x = 1.
ShotPlan SkillVerbs::WaveToward(std::string_view effect, const BaseEnemy& enemy) const
{
    return {.effect = effect,
        .from = OwnerCenter(),
        .direction = enemy.Position() - FortressPosition(),
        .reach = range,
        .pierces = true};
}

Projectile& SkillVerbs::FireShot(const ShotPlan& shot, EnemyAction onHit) const
{
    auto& projectile = ComponentOf<Projectile>(SpawnEffect(shot.effect, shot.from, shot.direction));
    projectile.SetOwner(*owner)
        .SetAttackRange(shot.reach)
        .SetDamageAction(Guarded(std::move(onHit)))
        .SetHitDespawn(!shot.pierces)
        .SetUseFortressCenter(true);
    // An unset speed leaves the projectile with the one it already has.
    if (shot.speed)
        projectile.SetMoveSpeed(*shot.speed);
    if (shot.reachFromStart)
        projectile.SetCenter(shot.from);
    projectile.Initialize();
    return projectile;
}

void SkillVerbs::FireFan(ShotPlan shot, int count, float chord, const EnemyAction& onHit) const
{
    const float aim = shot.direction.Angle();
    // The angle comes from the skill's own range, not from shot.reach.
    const float spread = GetAngle(range, chord);
    for (int i = 0; i < count; ++i) {
        // Shots alternate about the aim: i = 0, 1, 2, 3, 4 gives steps 0, 1, -1, 2, -2. With a
        // spread of 30 and a count of 3 the offsets are 0, 10 and -10. An even count puts its
        // extra shot on the positive side.
        const int steps = i % 2 == 1 ? (i + 1) / 2 : -i / 2;
        const float offset = spread / static_cast<float>(count) * static_cast<float>(steps);
        shot.direction = Vec2::FromAngle(aim + offset);
        FireShot(shot, onHit);
    }
}

void SkillVerbs::FireRing(ShotPlan shot, int count, const EnemyAction& onHit) const
{
    const float first = shot.direction.Angle();
    for (const Vec2 spoke : GetAwayPosition({}, count, 1)) {
        // Turning every spoke by the angle of the aim makes the ring follow the shot's direction.
        shot.direction = spoke.Rotated(first);
        FireShot(shot, onHit);
    }
}

Object& SkillVerbs::Lob(const LobPlan& lob, ImpactAction onLanding) const
{
    Object& thrown = SpawnEffect(lob.effect, OwnerCenter());
    auto& arc = ComponentOf<BazierCurveProjectile>(thrown);
    arc.SetDestPosition(lob.to).SetDamageRange(lob.radius);
    arc.SetDestAction(Guarded(std::move(onLanding)));
    if (lob.seconds)
        arc.SetDuration(*lob.seconds);
    arc.Activate();
    return thrown;
}

void SkillVerbs::SendWalker(const WalkerPlan& walker, BaseEnemy& target, ImpactAction onBurst) const
{
    ComponentOf<FollowTarget>(SpawnEffect(walker.effect, GetFortressEdgePoint(target.Center())))
        .SetTarget(target)
        .SetDamageRange(walker.radius)
        .SetMoveSpeed(walker.speed)
        .SetLifeTime(walker.lifeTime)
        .SetHitAction(Guarded(std::move(onBurst)))
        .Activate();
}

void SkillVerbs::Chase(std::string_view effect, Vec2 from, BaseEnemy& target, float speed,
    std::function<void()> onArrival) const
{
    ComponentOf<TargettingProjectile>(SpawnEffect(effect, from, target.Position() - from))
        .SetTarget(target.GetObject())
        .SetSpeed(speed)
        .SetOnCompleteAction(Guarded(std::move(onArrival)))
        .Activate();
}

Object& SkillVerbs::Charge(std::string_view effect, Vec2 from, Vec2 to, float seconds,
    EnemyAction onTouch, std::function<void()> onArrival) const
{
    // Initialize comes before the settings here, while FireShot calls it after them. Either
    // callback may be empty, as onTouch is for Enhance_12_Skill.
    Object& charger = SpawnEffect(effect, from);
    ComponentOf<TweenProjectile>(charger)
        .Initialize()
        .SetDestAction(Guarded(std::move(onArrival)))
        .SetCollsionAction(Guarded(std::move(onTouch)))
        .SetDestPosition(to)
        .SetDuration(seconds)
        .Activate();
    return charger;
}

void SkillVerbs::OnTouch(Object& effect, EnemyAction onEnter, EnemyAction onExit) const
{
    ComponentOf<TriggerEvent>(effect)
        .SetEnterAction(Guarded(std::move(onEnter)))
        .SetExitAction(Guarded(std::move(onExit)));
}
