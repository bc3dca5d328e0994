/*
 * Steers a missile toward a remembered point, which follows the target for as long as that is
 * active. Initialize clears the old flight, the setters give the new one, and Active turns it
 * aside and lets Update run. Each frame refreshes the point, turns, moves and then tests for a
 * hit.
 */
#include "skills/projectiles/HomingMissile.h"

#include "engine/base/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/DataReader.h"
#include "skills/effects/Effects.h"

using namespace Skill::Utility;

namespace {

constexpr float LeastLaunchAngle = 70;
constexpr float MostLaunchAngle = 140;
constexpr float HitDistance = 1;
/// Within this distance its turning quickens toward the fastest.
constexpr float ClosingDistance = 10;
constexpr float FastestTurn = 1080; ///< Degrees a second.

} // namespace

HomingMissile& HomingMissile::Initialize()
{
    target = nullptr;
    hitAction = {};
    lastTargetVec = {};
    currentRotationTime = 0;
    isActive = false;
    return *this;
}

HomingMissile& HomingMissile::SetHitAction(std::function<void(Vec2)> action)
{
    hitAction = std::move(action);
    return *this;
}

HomingMissile& HomingMissile::SetTarget(Ref<BaseEnemy> enemy)
{
    target = std::move(enemy);
    TrackTarget();
    return *this;
}

// Holds only without an active target, since TrackTarget writes over the same point.
HomingMissile& HomingMissile::SetDestPosition(Vec2 point)
{
    lastTargetVec = point;
    return *this;
}

void HomingMissile::Active(bool isFlip)
{
    TrackTarget();
    const float angle = Random::Game().Range(LeastLaunchAngle, MostLaunchAngle);
    const float aim = RotationToward(lastTargetVec - GetObject().Position());
    // With an aim of 90 and an angle of 100 it leaves at 190, or at -10 when flipped.
    GetObject().SetRotation(aim + (isFlip ? -angle : angle));
    isActive = true;
}

void HomingMissile::HitTarget()
{
    // Must come before Initialize, which would wipe the action. The action gets the remembered
    // point, not the missile's own position.
    if (const auto action = std::exchange(hitAction, {}))
        action(lastTargetVec);
    Initialize();
    Despawn(GetObject());
}

void HomingMissile::Read(const DataReader& data)
{
    speed = data["speed"].Float(speed);
}

void HomingMissile::Update()
{
    if (!isActive)
        return;
    TrackTarget();
    Object& missile = GetObject();
    const float seconds = Clock::Current().DeltaTime();
    const Vec2 way = lastTargetVec - missile.Position();
    Steer(way, seconds);
    missile.SetPosition(missile.Position() + UpAxis(missile) * (speed * seconds));
    // Judged by the distance before this frame's move.
    if (way.Length() <= HitDistance)
        HitTarget();
}

void HomingMissile::TrackTarget()
{
    if (CheckActiveEnemy(target))
        lastTargetVec = target->Position();
}

void HomingMissile::Steer(Vec2 way, float seconds)
{
    // Takes the shorter way round: a difference of 350 degrees becomes -10.
    float turn = std::remainder(RotationToward(way) - GetObject().Rotation(), 360.0f);
    const float homingDuration = way.Length() / speed;
    // The turn is limited until the time spent turning reaches the time the remaining way would
    // take; after that it points straight at the goal. At 5 units and speed 5 that time is 1
    // second and closeness 0.5, so the limit is halfway from 90 to 1080, or 585 degrees a second.
    // A way of zero skips the block, and with it the division.
    if (currentRotationTime < homingDuration) {
        const float closeness = Clamp01(1 - way.Length() / ClosingDistance);
        const float mostTurn = Lerp(90 / homingDuration, FastestTurn, closeness) * seconds;
        turn = std::copysign(std::min(std::abs(turn), mostTurn), turn);
        currentRotationTime += seconds;
    }
    GetObject().SetRotation(GetObject().Rotation() + turn);
}
