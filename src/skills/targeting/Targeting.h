#pragma once

#include "battle/enemies/BaseEnemy.h"

#include <functional>
#include <vector>

/// Any hit can kill, so a list of enemies holds handles. One that has died stays in it, as dead.
using EnemyList = std::vector<Ref<BaseEnemy>>;
using EnemyAction = std::function<void(BaseEnemy&)>;
/// Something came down at a point, among these living enemies.
using ImpactAction = std::function<void(Vec2, const EnemyList&)>;

/// Finding enemies and places. All ranges are measured from the fortress.
namespace Skill::Utility {

Vec2 FortressPosition();
bool HasFortressFallen();
/// The point on the fortress's wall that faces the target.
Vec2 GetFortressEdgePoint(Vec2 targetPosition);
/// Points evenly round a circle, counter-clockwise from +x.
std::vector<Vec2> GetAwayPosition(Vec2 centerPosition, int amount, float distance);
/// The point moved by up to `reach` along each axis.
Vec2 Scatter(Vec2 point, float reach);
/// The rotation that turns an object's up axis to point along `direction`.
float RotationToward(Vec2 direction);
Vec2 UpAxis(const Object& object);

/// Whether it is still the same enemy, on the field and with health left.
bool CheckActiveEnemy(const Ref<BaseEnemy>& enemy);
/// The enemy that a collider belongs to, or null.
BaseEnemy* EnemyOf(const Collider& collider);
float GetDistance(const BaseEnemy& enemy);

/// The living enemies of the field within that range, in field order.
EnemyList FieldEnemiesWithin(float range);
/// Those whose centres lie within that distance of a point.
EnemyList FieldEnemiesAround(Vec2 point, float radius);
/// Equal distances keep their order.
EnemyList NearestFirst(const EnemyList& living);
EnemyList FarthestFirst(const EnemyList& living);
// These give an empty handle when there is none.
Ref<BaseEnemy> FindNearestTarget(float range);
Ref<BaseEnemy> RandomOf(const EnemyList& enemies);
Ref<BaseEnemy> FirstBossOf(const EnemyList& enemies);

EnemyList GetOverlapEnemyListByCircle(Vec2 center, float radius);
/// The box is centred on `center` + `direction`, and its height runs along `direction`.
EnemyList GetOverlapEnemyListByBox(Vec2 center, Vec2 boxSize, Vec2 direction);

} // namespace Skill::Utility

/// Where a pooled enemy or effect is, or where it was last if it has left the field.
class TrackedPosition {
public:
    TrackedPosition() = default;
    explicit TrackedPosition(const Ref<Object>& object);
    explicit TrackedPosition(const BaseEnemy& enemy) : TrackedPosition(enemy.GetObject()) {}

    bool IsGone() const { return !object || !object->IsActive(); }
    Vec2 Get();

private:
    Ref<Object> object;
    Vec2 last;
};
