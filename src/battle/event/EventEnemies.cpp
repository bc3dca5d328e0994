#include "battle/event/EventEnemies.h"

#include "battle/hud/DamageText.h"
#include "core/resources/PassingEffect.h"
#include "core/system/GameState.h"
#include "core/util/MathUtility.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"

namespace {

constexpr float CrowdSpeed = 4;
constexpr int LeastDamage = 2000;
constexpr int MostDamage = 2999;
constexpr int CriticalPercent = 31;
constexpr int MaxKillEffects = 100;

constexpr const char* Kinds[] = {"EventEnemy_Rat", "EventEnemy_Bat", "EventEnemy_Snake"};
/// Just out of sight.
enum Area { Above, Right, Left, Below };
constexpr Rect SpawnBounds[] = {
    {-7, 12.5f, 14, 3}, {7.5f, -6, 3, 12}, {-10.5f, -6, 3, 12}, {-7, -16, 14, 3}};
constexpr int LastStepWithFlanks = 50;
constexpr float SpawnDelay = 0.01f;

} // namespace

void EventEnemy::Wipe(const Collider& collider)
{
    EventEnemy* enemy = collider.GetComponent<EventEnemy>();
    if (!enemy || !enemy->GetObject().IsActive())
        return;
    enemy->GetObject().SetActive(false);
    enemy->OnRemoved();
}

void EventEnemyMovement::Awake()
{
    rigid = GetComponent<Body>();
}

void EventEnemyMovement::Update()
{
    if (canMove && GameState::IsGamePlay())
        rigid->velocity =
            -GetObject().Position().Normalized() * CrowdSpeed * GameState::GameSpeed();
}

void EventEnemyMovement::OnTriggerEnter(Collider& other)
{
    if (!other.CompareTag("Fortress"))
        return;
    canMove = false;
    rigid->velocity = {};
}

void EventEnemyMovement::OnRemoved()
{
    const Vec2 center = GetObject().Position() + Vec2{0, 0.5f};
    Random& random = Random::Cosmetic();
    const int damage = random.Range(LeastDamage, MostDamage + 1);
    DamageText::Show(center, damage, random.Range(0, 100) < CriticalPercent);
    SpawnPassingEffect("VFX_Kill", MaxKillEffects, center);
}

EventIgnoreCollision::EventIgnoreCollision(Ref<Object> endEventController)
    : endEventController(std::move(endEventController))
{
}

void EventIgnoreCollision::OnRemoved()
{
    SpawnPassingEffect("VFX_Kill_Boss_Event", MaxKillEffects, GetObject().Position() + Vec2{0, 1});
    endEventController->SetActive(true);
}

Routine EnemySpawner::CoCreateEnemyWave()
{
    for (int step = 0; step < MaxCount; ++step) {
        CreateEnemy(0, Above);
        if (step <= LastStepWithFlanks) {
            const Area flank = Random::Game().Range(0, 2) == 0 ? Right : Left;
            CreateEnemy(1, flank).SetLocalScale({flank == Right ? -1.f : 1.f, 1});
        }
        CreateEnemy(2, Below);
        co_await WaitForSeconds(SpawnDelay);
    }
}

Object& EnemySpawner::CreateEnemy(int kind, int area)
{
    Object& enemy = Templates::Current().Instantiate(Kinds[kind], GetObject());
    enemy.Teleport(MathUtility::GetRandomBoundPointMinMax(SpawnBounds[area]));
    enemy.AddComponent<EventEnemyMovement>();
    enemy.SetActive(true);
    return enemy;
}
