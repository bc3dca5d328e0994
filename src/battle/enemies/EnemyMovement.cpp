#include "battle/enemies/EnemyMovement.h"

#include "battle/enemies/BaseEnemy.h"
#include "battle/fortress/Fortress.h"
#include "battle/managers/FortressManager.h"
#include "battle/managers/InGameManager.h"
#include "data/Tables.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/DataReader.h"

namespace {

constexpr float KnockBackSeconds = 0.25f;
constexpr float WayPointReach = 0.1f;

bool IsFortress(const Collider& collider)
{
    return collider.CompareTag(E::ToString(E::Tag::Fortress));
}

} // namespace

void EnemyMovement::Awake()
{
    enemy = GetComponent<BaseEnemy>();
    rigid = GetComponent<Body>();
}

void EnemyMovement::Allocate()
{
    moveSpeed = enemy->GetEnemyData().move_speed;
    attack_range = enemy->GetEnemyData().atk_range;
    canMove = true;
    isAtWall = false;
    Halt();
}

void EnemyMovement::Halt()
{
    rigid->velocity = {};
}

void EnemyMovement::SetCanMove(bool value)
{
    canMove = value;
    if (!canMove)
        Halt();
}

bool EnemyMovement::StopIfInRange(Vec2 fortress)
{
    // The wall counts too: a knock-back that was refused leaves the enemy touching it.
    if (!isAtWall && Distance(enemy->RangePoint(), fortress) > attack_range)
        return false;
    Halt();
    enemy->EnemyState = BaseEnemy::State::Attack;
    return true;
}

void EnemyMovement::Movement()
{
    if (!canMove)
        return;
    const Vec2 fortress = FortressManager::Instance().GetPosition();
    if (StopIfInRange(fortress))
        return;

    const Vec2 way = fortress - enemy->Position();
    GetObject().SetLocalScale({way.x > 0 ? 1.0f : -1.0f, 1});
    rigid->velocity = way.Normalized() * moveSpeed * InGameManager::GameSpeed();
    // A strike that has begun is played out, even by one who is jostled off the wall.
    if (Animator& animator = enemy->GetAnimator(); !animator.ClipName().starts_with("atk"))
        animator.Continue("move");
}

void EnemyMovement::NuckBack(Vec2 direction, float distance)
{
    enemy->EnemyState = BaseEnemy::State::Move;
    knockBack.Kill();
    const Vec2 destination = enemy->Position() + direction * distance;
    Halt();
    canMove = FortressManager::Instance().GetFortress().GetBounds().Contains(destination);
    if (!canMove)
        knockBack =
            Tween::Move(this, GetObject(), destination, KnockBackSeconds).OnComplete([this] {
                canMove = true;
            });
}

void EnemyMovement::OnTriggerEnter(Collider& other)
{
    if (!IsFortress(other))
        return;
    isAtWall = true;
    enemy->EnemyState = BaseEnemy::State::Attack;
}

void EnemyMovement::OnTriggerExit(Collider& other)
{
    if (!IsFortress(other))
        return;
    isAtWall = false;
    enemy->EnemyState = BaseEnemy::State::Move;
}

void ExpDungeonBossMovement::Read(const DataReader& data)
{
    for (const DataReader& point : data["wayPoints"].Items())
        wayPoints.push_back(point.Vector());
    if (wayPoints.empty())
        data["wayPoints"].Fail("needs at least one point");
}

void ExpDungeonBossMovement::Allocate()
{
    EnemyMovement::Allocate();
    currentWayPointIndex = 0;
    if (Random::Game().Range(0, 2) == 0)
        for (Vec2& point : wayPoints)
            point.x = -point.x;
}

void ExpDungeonBossMovement::Movement()
{
    if (!canMove || StopIfInRange(FortressManager::Instance().GetPosition()))
        return;

    const Vec2 position = enemy->Position();
    if (Distance(position, wayPoints[currentWayPointIndex]) <= WayPointReach)
        currentWayPointIndex = std::min(currentWayPointIndex + 1, wayPoints.size() - 1);
    const Vec2 wayPoint = wayPoints[currentWayPointIndex];
    enemy->GetAnimator().Continue(wayPoint.x > position.x ? "move_Left" : "move_Right");
    const float step = Clock::FixedDeltaTime * moveSpeed * InGameManager::GameSpeed();
    rigid->MovePosition(MoveTowards(position, wayPoint, step));
}
