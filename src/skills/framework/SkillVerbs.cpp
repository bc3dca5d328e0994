/*
 * Carries out damage, buffs and healing in the hero's name. The area verbs look up the enemies and
 * pass them through `HitAll` to `Hit`, where the damage is dealt, and the blasts add an effect of
 * matching size. The buff verbs meet in `Buff`, which names the owner as the source. `owner`
 * starts out null, so these verbs can be used only after `BaseSkill::Allocate` has set it.
 */
#include "skills/framework/SkillVerbs.h"

#include "battle/fortress/Fortress.h"
#include "battle/heroes/BaseCharacter.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/FortressManager.h"
#include "core/util/MathUtility.h"
#include "skills/effects/Effects.h"
#include "skills/targeting/SkillRangeChecker.h"

using namespace Skill::Utility;

SkillVerbs::SkillVerbs(Component& component, bool isEnhanceSkill)
    : component(component), isEnhanceSkill(isEnhanceSkill)
{
}

Vec2 SkillVerbs::Muzzle() const
{
    return owner->GetMuzzle();
}

Vec2 SkillVerbs::OwnerCenter() const
{
    return owner->Center();
}

void SkillVerbs::SwingAt(Vec2 point) const
{
    owner->SetTargetCenter(point).OnAttack();
}

EnemyList SkillVerbs::Targets() const
{
    // Without a range circle there are simply no targets.
    return skillRangeChecker ? skillRangeChecker->GetTargetList() : EnemyList();
}

bool SkillVerbs::HasTargets() const
{
    return skillRangeChecker && !skillRangeChecker->GetTargetList().empty();
}

Ref<BaseEnemy> SkillVerbs::RandomTarget() const
{
    return RandomOf(Targets());
}

Ref<BaseEnemy> SkillVerbs::NearestTarget() const
{
    // Searches by `range` and not through the circle's list, unlike `RandomTarget`.
    return FindNearestTarget(range);
}

float SkillVerbs::GetAngle(float circleRadius, float chord) const
{
    // A chord wider than the circle lies across its centre.
    const float half = chord / 2;
    // Half the chord and this height form a right triangle with the radius: radius 5 and chord 6
    // give 3 and 4. For chord 12 the difference is 25 - 36, which the clamp turns into a height of
    // 0 instead of the root of a negative number.
    const float height = std::sqrt(std::max(0.0f, circleRadius * circleRadius - half * half));
    const Vec2 toFortress = FortressPosition() - Muzzle();
    // The two ends of the chord, as directions from the muzzle. With the muzzle on the fortress
    // position, the numbers above give (0.6, 0.8) and (-0.6, 0.8), whose dot product is 0.28, or
    // about 74 degrees.
    const Vec2 right = (toFortress + Vec2{half, height}).Normalized();
    const Vec2 left = (toFortress + Vec2{-half, height}).Normalized();
    // A muzzle exactly on an end of the chord has no direction to it, and the angle counts as 0.
    if (right == Vec2{} || left == Vec2{})
        return 0;
    // Rounding can push the product just past 1, where `acos` yields NaN.
    return std::acos(std::clamp(Dot(right, left), -1.0f, 1.0f)) * RadToDeg;
}

bool SkillVerbs::Hit(const Ref<BaseEnemy>& enemy, float damage, const EnemyAction& onSurvivor) const
{
    // False therefore means either that nothing was struck or that the blow killed.
    if (!CheckActiveEnemy(enemy))
        return false;
    BaseEnemy& struck = *enemy;
    owner->Strike(struck, damage, isEnhanceSkill);
    // Checked after the strike, so that a stun or push is never applied to an enemy that this blow
    // felled.
    if (!struck.IsAlive())
        return false;
    if (onSurvivor)
        onSurvivor(struck);
    return true;
}

void SkillVerbs::HitAll(const EnemyList& enemies, float damage, const EnemyAction& onSurvivor) const
{
    // Walks a copy, because a blow and its `onSurvivor` may change the caller's list. Enemies that
    // fall in the meantime are passed over by the check in `Hit`.
    for (const Ref<BaseEnemy>& enemy : EnemyList(enemies))
        Hit(enemy, damage, onSurvivor);
}

void SkillVerbs::HitCircle(
    Vec2 center, float radius, float damage, const EnemyAction& onSurvivor) const
{
    HitAll(GetOverlapEnemyListByCircle(center, radius), damage, onSurvivor);
}

void SkillVerbs::HitBox(
    Vec2 from, Vec2 size, Vec2 offset, float damage, const EnemyAction& onSurvivor) const
{
    HitAll(GetOverlapEnemyListByBox(from, size, offset), damage, onSurvivor);
}

void SkillVerbs::CircleBlast(std::string_view effect, Vec2 center, float radius, float damage,
    const EnemyAction& onSurvivor) const
{
    // Shown even when the circle holds no enemy.
    SpawnArea(effect, center, radius);
    HitCircle(center, radius, damage, onSurvivor);
}

void SkillVerbs::LineBlast(std::string_view effect, Vec2 from, Vec2 size, Vec2 offset, float damage,
    const EnemyAction& onSurvivor) const
{
    // The beam begins at `from`, while the box searched may begin further out.
    SpawnBoxBeam(effect, from, size, offset);
    HitBox(from, size, offset, damage, onSurvivor);
}

EnemyAction SkillVerbs::Hitting(float damage, EnemyAction onSurvivor) const
{
    // A shot can land after the skill is gone, and the lambda uses `this`; the guard keeps it from
    // running then. Damage and survivor step are held by value, as the caller's own may have
    // ended.
    return Guarded([this, damage, onSurvivor = std::move(onSurvivor)](
                       BaseEnemy& enemy) { Hit(enemy, damage, onSurvivor); });
}

void SkillVerbs::Buff(CombatObject& receiver, E::BuffType type, float duration, float value,
    std::string_view key) const
{
    receiver.AddBuff(type, *owner, duration, value, key);
}

void SkillVerbs::BuffSelf(E::BuffType type, float duration, float value) const
{
    Buff(*owner, type, duration, value);
}

void SkillVerbs::BuffNeighbours(E::BuffType type, float duration, float value) const
{
    for (BaseCharacter* hero : Neighbours())
        Buff(*hero, type, duration, value);
}

void SkillVerbs::BuffParty(E::BuffType type, float duration, float value) const
{
    for (BaseCharacter* hero : Party())
        Buff(*hero, type, duration, value);
}

void SkillVerbs::BuffFortress(E::BuffType type, float duration, float value) const
{
    Buff(FortressManager::Instance().GetFortress(), type, duration, value);
}

void SkillVerbs::CutNeighbourCoolDowns(const std::string& key, float percent, float duration) const
{
    for (BaseCharacter* hero : Neighbours()) {
        // The cut itself works through the active skill, where the same `key` renews an earlier
        // cut. The buff carries no value and is given even to a hero without such a skill.
        if (HeroActiveSkill* skill = hero->GetActiveSkill())
            skill->CoolDown(key, percent, duration);
        Buff(*hero, E::BuffType::CoolDown, duration);
    }
}

void SkillVerbs::Stun(BaseEnemy& enemy, float duration) const
{
    Buff(enemy, E::BuffType::Stun, duration);
}

void SkillVerbs::Slow(BaseEnemy& enemy, float duration, float percent) const
{
    Buff(enemy, E::BuffType::Dec_MoveSpeed, duration, percent);
}

void SkillVerbs::Burn(BaseEnemy& enemy, float damage, float duration, float interval) const
{
    enemy.StartRoutine(enemy.CoDotDeal(owner, owner->Stat(), damage, duration, interval));
}

void SkillVerbs::PushAway(BaseEnemy& enemy, Vec2 from, float distance)
{
    // `from` gives only the direction; how far away the enemy stands does not change `distance`.
    enemy.NuckBack((enemy.Position() - from).Normalized(), distance);
}

EnemyAction SkillVerbs::Stunning(float duration) const
{
    // Holds a plain `this`, as do the three makers below. Passed to `Hitting` as the survivor step
    // it is covered by the guard there; handed straight to another object it needs `Guarded`.
    return [=, this](BaseEnemy& enemy) { Stun(enemy, duration); };
}

EnemyAction SkillVerbs::Slowing(float duration, float percent) const
{
    return [=, this](BaseEnemy& enemy) { Slow(enemy, duration, percent); };
}

EnemyAction SkillVerbs::Burning(float damage, float duration, float interval) const
{
    return [=, this](BaseEnemy& enemy) { Burn(enemy, damage, duration, interval); };
}

EnemyAction SkillVerbs::Inflicting(E::BuffType type, float duration, float value) const
{
    return [=, this](BaseEnemy& enemy) { Buff(enemy, type, duration, value); };
}

std::vector<BaseCharacter*> SkillVerbs::Party()
{
    return CharacterManager::Instance().GetCharacterList();
}

std::vector<BaseCharacter*> SkillVerbs::Neighbours() const
{
    std::vector<BaseCharacter*> heroes;
    // The slot before comes first, then the one after. A hero at the end of the row gets one
    // neighbour, a lone hero an empty list.
    for (const bool isPre : {true, false})
        if (BaseCharacter* hero = CharacterManager::Instance().GetNearCharacter(*owner, isPre))
            heroes.push_back(hero);
    return heroes;
}

BigInt SkillVerbs::SturdiestHp()
{
    // Stays 0 for an empty party.
    BigInt most = 0;
    for (const BaseCharacter* hero : Party())
        most = std::max(most, hero->Stat().max_hp);
    return most;
}

void SkillVerbs::HealFortress(float percent)
{
    FortressManager::Instance().GetFortress().Recovery(percent);
}

void SkillVerbs::HealFortress(float percent, const BigInt& ofAmount)
{
    // Heals a share of the given amount, not of the fortress's own health: 5 percent of 2000 is
    // 100.
    FortressManager::Instance().GetFortress().Recovery(
        MathUtility::Multiply(ofAmount, percent * 0.01f));
}
