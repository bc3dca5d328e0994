/*
 * Runs a flying companion as three activities side by side: an endless path tween, a shooting loop
 * and a laser loop. Activate resets the state and starts them all. The loops share activeLazer,
 * which holds back the shots while a laser burns, and the latest target, which AimAt records for
 * both.
 */
#include "skills/kits/Drone.h"

#include "core/resources/PoolManager.h"
#include "engine/scene/Clock.h"
#include "engine/scene/DataReader.h"
#include "skills/framework/Kit.h"
#include "skills/projectiles/TargettingProjectile.h"

using namespace Skill::Utility;

namespace {

constexpr float BarrelOffset = 0.5f;
constexpr float MuzzleFlashSeconds = 0.2f;
constexpr float ShotSpeed = 25;
/// The hero's bonus for enhance skills comes on top.
constexpr float ShotPercent = 100;
constexpr Vec2 LazerSize{2, 10};
constexpr float LazerSeconds = 0.4f;

} // namespace

void Drone::Read(const DataReader& data)
{
    for (const DataReader& point : data["path"].Items())
        path.push_back(point.Vector());
    lapSeconds = data["lapSeconds"].Float(lapSeconds);
}

void Drone::Activate(Orders newOrders)
{
    drone = GetObject().Find("Body");
    muzzle = GetObject().Find("Muzzle");
    orders = std::move(newOrders);
    lastTarget = nullptr;
    lastTargetPosition = {};
    // A life can end in the middle of a laser and leave this set, which would keep CoAction
    // waiting in the next one.
    activeLazer = false;
    StartPath();

    // StartPath has already moved the body, so range and distance are measured from where this
    // life begins. Aiming now gives the laser a place even if it comes before the first shot.
    if (const EnemyList enemies = EnemiesInRange(); !enemies.empty()) {
        AimAt(std::ranges::min(enemies, {},
            [this](const auto& enemy) { return Distance(drone->Position(), enemy->Center()); }));
    }
    DespawnAfter(GetObject(), orders.lifeTime);
    StartRoutine(CoAction());
    StartRoutine(CoCreateLazer());
}

void Drone::StartPath()
{
    drone->SetLocalScale(1);
    // Starting at the last point closes the loop: each lap ends where it began and restarts
    // without a jump. The path needs at least one point.
    drone->Teleport(path.back());
    tweenPath = Tween::Path(this, *drone, path, lapSeconds, /*smooth=*/true)
                    .SetEase(Ease::Linear)
                    .SetLoops(Tween::Forever);
}

EnemyList Drone::EnemiesInRange() const
{
    return FieldEnemiesAround(drone->Position(), orders.attackRange);
}

void Drone::AimAt(const Ref<BaseEnemy>& enemy)
{
    lastTarget = enemy;
    lastTargetPosition = enemy->Position();
}

Routine Drone::CoAction()
{
    while (orders.attackSpeed > 0) {
        // A speed of 2 waits 0.5 seconds. However high the speed, the wait is at least one fixed
        // step. A speed of 0 ends the routine before any shot.
        co_await Fixed::WaitForSeconds(std::max(1 / orders.attackSpeed, Clock::FixedDeltaTime));
        co_await WaitUntil([this] { return !activeLazer; });
        // With nobody in range the former target is kept, and is shot at as long as it is active.
        if (const Ref<BaseEnemy> enemy = RandomOf(EnemiesInRange()))
            AimAt(enemy);
        if (CheckActiveEnemy(lastTarget))
            CreateProjectile();
    }
}

void Drone::CreateProjectile()
{
    const Vec2 from = muzzle->Position();
    const Vec2 aim = lastTarget->Position();
    drone->SetLocalScale({aim.x > drone->Position().x ? 1.0f : -1.0f, 1});
    PlaySound("Attack_Skill_Enhanced_Mecha1");

    for (const float offset : {BarrelOffset, -BarrelOffset}) {
        // Both directions are measured from the muzzle, not the barrel, so the two shots set out
        // in parallel.
        const Vec2 barrel = from + Vec2{offset, 0};
        DespawnAfter(*PoolManager::Instance().Spawn(
                         "Drone_Muzzle", barrel, RotationToward(aim - from), muzzle),
            MuzzleFlashSeconds);
        ComponentOf<TargettingProjectile>(SpawnEffect("Drone_Projectile", barrel, aim - from))
            .SetTarget(lastTarget->GetObject())
            .SetSpeed(ShotSpeed)
            .SetOnCompleteAction([self = Ref(*this)] {
                // The drone may be gone before the shot arrives, hence the Ref and this test.
                if (self)
                    self->OnShotArrived();
            })
            .Activate();
    }
}

void Drone::OnShotArrived()
{
    if (Strike(lastTarget, ShotPercent, /*isEnhanceSkill=*/true))
        orders.hitAction(*lastTarget);
}

Routine Drone::CoCreateLazer()
{
    for (int i = 0; i < orders.lazerCount; ++i) {
        // With intervals of 3 and 5 the first laser fires at 3 seconds and the second at 8.4, as
        // the 0.4 seconds of the beam come in between.
        co_await Fixed::WaitForSeconds(i == 0 ? orders.lazerInterval_1 : orders.lazerInterval_2);
        activeLazer = true;
        tweenPath.Pause();
        FireLazer();
        co_await Fixed::WaitForSeconds(LazerSeconds);
        activeLazer = false;
        tweenPath.Play();
    }
}

void Drone::FireLazer()
{
    PlaySound("Attack_Skill_Enhanced_Mecha2");
    ShakeCamera(0.5f, 1);
    const Vec2 from = muzzle->Position();
    // The stored position is used, so the laser can fire even when the target is gone.
    const Vec2 way = lastTargetPosition - from;
    SpawnBoxBeam("Drone_Lazer", from, LazerSize, way);
    // The hit box has the same origin, size and direction as the beam, and is tested once, at the
    // moment of firing.
    for (const Ref<BaseEnemy>& enemy : GetOverlapEnemyListByBox(from, LazerSize, way))
        Strike(enemy, orders.lazerAttackPer, /*isEnhanceSkill=*/false);
}

bool Drone::Strike(const Ref<BaseEnemy>& enemy, float percent, bool isEnhanceSkill) const
{
    if (!CheckActiveEnemy(enemy))
        return false;
    const BigInt dealt = enemy->RecieveDamage(orders.statInfo, percent, isEnhanceSkill);
    // Damage goes by the stats in the orders, so a missing owner only means that no total is
    // credited.
    if (orders.owner)
        orders.owner->AdditiveTotalDeal(dealt);
    return CheckActiveEnemy(enemy);
}
