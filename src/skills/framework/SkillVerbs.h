#pragma once

#include "skills/targeting/Targeting.h"

#include <optional>
#include <string_view>

class BaseCharacter;
class Projectile;
class SkillRangeChecker;

/// A straight shot.
struct ShotPlan {
    /// A reach that lies beyond every spawn area.
    static constexpr float PastTheField = 25;

    std::string_view effect;
    Vec2 from;
    /// Of any length.
    Vec2 direction;
    /// It is gone at this distance from the fortress.
    float reach = 0;
    bool pierces = false;
    /// Else the template's.
    std::optional<float> speed;
    /// Measures the reach from `from` instead.
    bool reachFromStart = false;
};

/// Something thrown in an arc from the hero.
struct LobPlan {
    std::string_view effect;
    Vec2 to;
    /// Of the circle whose enemies the landing is told of.
    float radius = 0;
    /// Else the template's.
    std::optional<float> seconds;
};

/// Something that sets out from the wall, follows an enemy and bursts when its time is up.
struct WalkerPlan {
    std::string_view effect;
    float speed = 0;
    float lifeTime = 0;
    float radius = 0;
};

/// What a skill does in its hero's name. Damage is in percent of the hero's attack, and times are
/// game seconds. What needs no hero is in `Skill::Utility`.
class SkillVerbs {
public:
    BaseCharacter& Owner() const { return *owner; }

protected:
    SkillVerbs(Component& component, bool isEnhanceSkill);
    ~SkillVerbs() = default;

    Vec2 Muzzle() const;
    Vec2 OwnerCenter() const;
    /// Turns the hero to the point and plays its attack.
    void SwingAt(Vec2 point) const;

    /// The living enemies inside the range circle, in order of entry.
    EnemyList Targets() const;
    bool HasTargets() const;
    /// Empty when there are no targets.
    Ref<BaseEnemy> RandomTarget() const;
    /// The living enemy nearest the fortress, if one is within range.
    Ref<BaseEnemy> NearestTarget() const;
    /// The degrees that a chord across the top of the range circle spans, seen from the muzzle.
    float GetAngle(float circleRadius, float chord) const;

    /// Hits a living enemy, and says whether it survived. Only then does `onSurvivor` run.
    bool Hit(const Ref<BaseEnemy>& enemy, float damage, const EnemyAction& onSurvivor = {}) const;
    void HitAll(const EnemyList& enemies, float damage, const EnemyAction& onSurvivor = {}) const;
    void HitCircle(
        Vec2 center, float radius, float damage, const EnemyAction& onSurvivor = {}) const;
    /// The box is centred on `from` + `offset`, and its height runs along `offset`.
    void HitBox(
        Vec2 from, Vec2 size, Vec2 offset, float damage, const EnemyAction& onSurvivor = {}) const;
    /// `HitCircle`, shown by an effect of the circle's size.
    void CircleBlast(std::string_view effect, Vec2 center, float radius, float damage,
        const EnemyAction& onSurvivor = {}) const;
    /// `HitBox`, shown as a beam from `from` to the far end of the box.
    void LineBlast(std::string_view effect, Vec2 from, Vec2 size, Vec2 offset, float damage,
        const EnemyAction& onSurvivor = {}) const;
    /// A `Hit` for whatever a shot or an area touches.
    EnemyAction Hitting(float damage, EnemyAction onSurvivor = {}) const;

    /// The duration of a debuff that stays for the rest of an enemy's life.
    static constexpr float ForLife = 10000;

    void Buff(CombatObject& receiver, E::BuffType type, float duration, float value = 0,
        std::string_view key = {}) const;
    void BuffSelf(E::BuffType type, float duration, float value) const;
    void BuffNeighbours(E::BuffType type, float duration, float value) const;
    void BuffParty(E::BuffType type, float duration, float value) const;
    void BuffFortress(E::BuffType type, float duration, float value = 0) const;
    /// Shortens the neighbours' cool-downs, and marks them for as long.
    void CutNeighbourCoolDowns(const std::string& key, float percent, float duration) const;
    void Stun(BaseEnemy& enemy, float duration) const;
    void Slow(BaseEnemy& enemy, float duration, float percent) const;
    /// Damage over time that runs on the enemy: it waits first, and its tick count rounds up.
    void Burn(BaseEnemy& enemy, float damage, float duration, float interval) const;
    static void PushAway(BaseEnemy& enemy, Vec2 from, float distance);
    // The same, as the step for a hit's survivors.
    EnemyAction Stunning(float duration) const;
    EnemyAction Slowing(float duration, float percent) const;
    EnemyAction Burning(float damage, float duration, float interval) const;
    EnemyAction Inflicting(E::BuffType type, float duration, float value = 0) const;

    static std::vector<BaseCharacter*> Party();
    /// The heroes in the slots before and after this one's, where there are any.
    std::vector<BaseCharacter*> Neighbours() const;
    /// The greatest maximum health in the party.
    static BigInt SturdiestHp();
    /// By that percentage of its maximum health.
    static void HealFortress(float percent);
    static void HealFortress(float percent, const BigInt& ofAmount);

    /// From the muzzle through the point, as far as the range.
    ShotPlan ShotAt(std::string_view effect, Vec2 point, bool pierces) const;
    /// Pierces as far as the range. It leaves the hero, but flies parallel to the line from the
    /// fortress to the enemy.
    ShotPlan WaveToward(std::string_view effect, const BaseEnemy& enemy) const;
    Projectile& FireShot(const ShotPlan& shot, EnemyAction onHit) const;
    /// One shot along the plan's direction, then one step to the left, one to the right, two to
    /// the left and so on. A step is `GetAngle(range, chord)` divided by the count.
    void FireFan(ShotPlan shot, int count, float chord, const EnemyAction& onHit) const;
    /// Evenly round the circle, counter-clockwise from the plan's direction.
    void FireRing(ShotPlan shot, int count, const EnemyAction& onHit) const;
    Object& Lob(const LobPlan& lob, ImpactAction onLanding) const;
    void SendWalker(const WalkerPlan& walker, BaseEnemy& target, ImpactAction onBurst) const;
    /// A shot that cannot miss. If the target falls first, `onArrival` never runs.
    void Chase(std::string_view effect, Vec2 from, BaseEnemy& target, float speed,
        std::function<void()> onArrival) const;
    /// Runs straight from point to point, in engine seconds, through whatever it touches.
    Object& Charge(std::string_view effect, Vec2 from, Vec2 to, float seconds, EnemyAction onTouch,
        std::function<void()> onArrival = {}) const;
    /// Has the effect's `TriggerEvent` report the enemies that enter and leave it.
    void OnTouch(Object& effect, EnemyAction onEnter, EnemyAction onExit = {}) const;

    /// A callback that does nothing once this skill is destroyed. The verbs see to that themselves;
    /// wrap whatever is handed straight to another object.
    template <class Action>
    auto Guarded(Action action) const
    {
        return [skill = Ref(component).AnyLife(), action = std::move(action)](auto&&... arguments) {
            if constexpr (requires { action == nullptr; }) {
                if (action == nullptr)
                    return;
            }
            if (skill)
                action(arguments...);
        };
    }

    BaseCharacter* owner = nullptr;
    Ref<SkillRangeChecker> skillRangeChecker;
    /// The radius of the range circle.
    float range = 0;

private:
    Component& component;
    bool isEnhanceSkill;
};
