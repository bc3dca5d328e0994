/*
 * Walks an object after a tracked enemy for a set time, then reports who stands round it. Activate
 * resets the age and the look, Update moves and ages it, and Deactivate delivers the result and
 * despawns it. Arrival changes only which child is shown; the burst waits for the lifetime.
 */
#include "skills/projectiles/FollowTarget.h"

#include "core/system/GameState.h"
#include "engine/scene/Clock.h"
#include "engine/scene/DataReader.h"
#include "skills/effects/Effects.h"

using namespace Skill::Utility;

namespace {

constexpr float MostOffset = 0.25f;
constexpr float ArrivalDistance = 0.2f;

} // namespace

FollowTarget& FollowTarget::SetTarget(const BaseEnemy& enemy)
{
    target = TrackedPosition(enemy);
    // A small offset of its own keeps walkers after the same enemy from standing exactly on one
    // another.
    randomOffset = Scatter({}, MostOffset);
    return *this;
}

FollowTarget& FollowTarget::SetDamageRange(float radius)
{
    range = radius;
    return *this;
}

FollowTarget& FollowTarget::SetMoveSpeed(float speed)
{
    moveSpeed = speed;
    return *this;
}

FollowTarget& FollowTarget::SetLifeTime(float seconds)
{
    lifeTime = seconds;
    return *this;
}

FollowTarget& FollowTarget::SetHitAction(ImpactAction action)
{
    hitAction = std::move(action);
    return *this;
}

void FollowTarget::Activate()
{
    ShowArrived(false);
    checkLifeTime = 0;
    isActive = true;
}

void FollowTarget::Deactivate()
{
    isActive = false;
    const Vec2 position = GetObject().Position();
    // The action is taken out before it runs, so a second call finds none and reports nothing.
    if (const ImpactAction action = std::exchange(hitAction, {}))
        action(position, GetOverlapEnemyListByCircle(position, range));
    Despawn(GetObject());
}

void FollowTarget::Read(const DataReader& data)
{
    whileWalking = GetObject().Find(data["whileWalking"].String(""));
    onArrival = GetObject().Find(data["onArrival"].String(""));
}

void FollowTarget::Update()
{
    if (!isActive)
        return;
    Object& walker = GetObject();
    // One value drives both way and age. If the fixed step were 0.02, a game speed of 2 and a
    // moveSpeed of 2 would give 0.08 units and 0.04 seconds a frame.
    const float seconds = Clock::FixedDeltaTime * GameState::GameSpeed();
    const Vec2 destination = target.Get() + randomOffset;
    const Vec2 position = MoveTowards(walker.Position(), destination, moveSpeed * seconds);
    walker.SetPosition(position);

    // Taking the absolute width first stops the mirroring from undoing itself in the next frame.
    const float width = std::abs(walker.LocalScale().x);
    walker.SetLocalScale({position.x < destination.x ? width : -width, walker.LocalScale().y});
    // Stays so until the next Activate, even if the enemy gets away again.
    if (Distance(position, destination) <= ArrivalDistance)
        ShowArrived(true);

    checkLifeTime += seconds;
    if (lifeTime <= checkLifeTime)
        Deactivate();
}

void FollowTarget::ShowArrived(bool hasArrived)
{
    if (whileWalking)
        whileWalking->SetActive(!hasArrived);
    if (onArrival)
        onArrival->SetActive(hasArrived);
}
