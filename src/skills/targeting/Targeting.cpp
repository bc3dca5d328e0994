/*
 * Answers where the fortress is and which enemies are in reach, either by measuring distances over
 * the field list of EnemyManager or by asking the physics engine what overlaps a shape. Both ways
 * keep living enemies only and return handles, which the ordering and picking functions take as
 * input. Ranges and orderings share GetDistance, so they agree with each other. TrackedPosition
 * stands apart and remembers the last place of an object whose handle may go empty.
 */
#include "skills/targeting/Targeting.h"

#include "battle/fortress/Fortress.h"
#include "battle/managers/EnemyManager.h"
#include "battle/managers/FortressManager.h"
#include "core/util/MathUtility.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"

#include <map>
#include <ranges>

namespace Skill::Utility {
namespace {

constexpr float FortressRadius = 2;

EnemyList LivingEnemiesIn(const Shape& shape)
{
    EnemyList enemies;
    for (const Collider* collider : Physics::Overlap(shape))
        if (BaseEnemy* enemy = EnemyOf(*collider); enemy && enemy->IsAlive())
            enemies.emplace_back(enemy);
    return enemies;
}

float DistanceOf(const Ref<BaseEnemy>& enemy)
{
    return GetDistance(*enemy);
}

// Each handle is dereferenced for its distance, so the list must hold living enemies.
template <class Order>
EnemyList ByDistance(const EnemyList& living)
{
    // Equal keys go in behind one another, which keeps ties in list order; a plain map would drop
    // one of two enemies at the same distance.
    std::multimap<float, Ref<BaseEnemy>, Order> sorted;
    for (const Ref<BaseEnemy>& enemy : living)
        sorted.emplace(DistanceOf(enemy), enemy);
    const auto enemies = std::views::values(sorted);
    return {enemies.begin(), enemies.end()};
}

} // namespace

Vec2 FortressPosition()
{
    return FortressManager::Instance().GetPosition();
}

bool HasFortressFallen()
{
    return FortressManager::Instance().GetFortress().Hp().Sign() <= 0;
}

Vec2 GetFortressEdgePoint(Vec2 targetPosition)
{
    const Vec2 fortress = FortressPosition();
    // With the fortress at (0, 0) and a target at (6, 8), the direction is (0.6, 0.8) and the
    // result (1.2, 1.6).
    return fortress + (targetPosition - fortress).Normalized() * FortressRadius;
}

std::vector<Vec2> GetAwayPosition(Vec2 centerPosition, int amount, float distance)
{
    std::vector<Vec2> points;
    // Four points at distance 3 round the origin are (3, 0), (0, 3), (-3, 0) and (0, -3). An
    // amount of 0 or less gives an empty list.
    for (int i = 0; i < amount; ++i)
        points.push_back(
            centerPosition + MathUtility::GetTrigonometricFunctions(i, amount) * distance);
    return points;
}

Vec2 Scatter(Vec2 point, float reach)
{
    // The axes are drawn separately, x first, so the points fill a square whose corners lie about
    // 1.41 times `reach` away.
    return point + Vec2{Random::Game().Range(-reach, reach), Random::Game().Range(-reach, reach)};
}

float RotationToward(Vec2 direction)
{
    // An unrotated object points up, at 90 degrees, so that much is taken off: (1, 0) has angle 0
    // and gives -90. A zero direction has no angle and gives no turn.
    return direction == Vec2{} ? 0 : direction.Angle() - 90;
}

Vec2 UpAxis(const Object& object)
{
    // Adds back the 90 degrees that RotationToward takes off, so a rotation of -90 gives +x again.
    return Vec2::FromAngle(object.Rotation() + 90);
}

bool CheckActiveEnemy(const Ref<BaseEnemy>& enemy)
{
    return BaseEnemy::IsAlive(enemy);
}

BaseEnemy* EnemyOf(const Collider& collider)
{
    // The tag decides first: a collider without it gives null whatever components it has.
    return collider.CompareTag("Enemy") ? collider.GetComponent<BaseEnemy>() : nullptr;
}

float GetDistance(const BaseEnemy& enemy)
{
    // Measures to the enemy's RangePoint, whereas FieldEnemiesAround measures to its Center, so
    // the two are not interchangeable.
    return Distance(FortressPosition(), enemy.RangePoint());
}

EnemyList FieldEnemiesWithin(float range)
{
    EnemyList enemies;
    for (BaseEnemy* enemy : EnemyManager::Instance().GetFieldEnemys())
        if (enemy->IsAlive() && GetDistance(*enemy) <= range)
            enemies.emplace_back(enemy);
    return enemies;
}

EnemyList FieldEnemiesAround(Vec2 point, float radius)
{
    EnemyList enemies;
    for (BaseEnemy* enemy : EnemyManager::Instance().GetFieldEnemys())
        if (enemy->IsAlive() && Distance(point, enemy->Center()) <= radius)
            enemies.emplace_back(enemy);
    return enemies;
}

EnemyList NearestFirst(const EnemyList& living)
{
    return ByDistance<std::less<>>(living);
}

EnemyList FarthestFirst(const EnemyList& living)
{
    return ByDistance<std::greater<>>(living);
}

Ref<BaseEnemy> FindNearestTarget(float range)
{
    const EnemyList enemies = FieldEnemiesWithin(range);
    // On a tie the enemy earlier in the field list wins. An empty list has no element to
    // dereference, hence the check before the search.
    return enemies.empty() ? nullptr : *std::ranges::min_element(enemies, {}, DistanceOf);
}

Ref<BaseEnemy> RandomOf(const EnemyList& enemies)
{
    return enemies.empty() ? nullptr : Random::Game().Pick(enemies);
}

Ref<BaseEnemy> FirstBossOf(const EnemyList& enemies)
{
    // The list may hold enemies that have died since it was made, so each handle is checked before
    // it is read.
    for (const Ref<BaseEnemy>& enemy : enemies)
        if (CheckActiveEnemy(enemy) && enemy->IsBoss)
            return enemy;
    return nullptr;
}

EnemyList GetOverlapEnemyListByCircle(Vec2 center, float radius)
{
    return LivingEnemiesIn(Shape::Circle(center, radius));
}

EnemyList GetOverlapEnemyListByBox(Vec2 center, Vec2 boxSize, Vec2 direction)
{
    // The length of `direction` counts as well as its angle: from (0, 0) with direction (0, 3), a
    // box of 2 by 6 covers x from -1 to 1 and y from 0 to 6.
    return LivingEnemiesIn(Shape::Box(center + direction, boxSize, RotationToward(direction)));
}

} // namespace Skill::Utility

TrackedPosition::TrackedPosition(const Ref<Object>& object) : object(object)
{
    // Reads the position at once, so there is one to return even if the object goes before the
    // first call from outside.
    Get();
}

Vec2 TrackedPosition::Get()
{
    // An idle copy lies where it left the field, until it is spawned again.
    if (object)
        last = object->Position();
    return last;
}
