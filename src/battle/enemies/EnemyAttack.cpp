#include "battle/enemies/EnemyAttack.h"

#include "battle/enemies/BaseEnemy.h"
#include "battle/field/CameraController.h"
#include "battle/fortress/Fortress.h"
#include "battle/managers/FortressManager.h"
#include "battle/managers/InGameManager.h"
#include "core/resources/PassingEffect.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Clock.h"
#include "engine/scene/DataReader.h"

namespace {

constexpr int MostStrikeEffects = 30;
constexpr float StrikeReach = 0.4f;

} // namespace

void EnemyAttack::Read(const DataReader& data)
{
    attackEffectName = data["effect"].String(attackEffectName);
}

void EnemyAttack::Awake()
{
    enemy = GetComponent<BaseEnemy>();
    GetObject().GetComponentInChildren<Animator>()->onEvent.Subscribe(
        this, [this](const std::string& event) {
            if (event == "atk")
                Strike();
            else if (event == "AttackEnd")
                isIdleing = false;
        });
}

void EnemyAttack::Allocate()
{
    canAttack = true;
    attackCheckTime = 0;
}

void EnemyAttack::Update()
{
    if (canAttack || enemy->GetAttackSpeed() <= 0)
        return;
    // The timer counts frames, each as long as a physics step.
    if (attackCheckTime < 1 / enemy->GetAttackSpeed()) {
        attackCheckTime += Clock::FixedDeltaTime * InGameManager::GameSpeed();
        return;
    }
    attackCheckTime = 0;
    canAttack = true;
}

void EnemyAttack::Attack()
{
    if (std::exchange(canAttack, false)) {
        isIdleing = true;
        enemy->GetAnimator().Play(Clip("atk"));
    } else if (enemy->IsBoss && !std::exchange(isIdleing, true)) {
        enemy->GetAnimator().Play(Clip("idle"));
    }
}

void EnemyAttack::Strike()
{
    Fortress& fortress = FortressManager::Instance().GetFortress();
    const Vec2 center = enemy->Center();
    fortress.RecieveDamage(enemy->Stat(), 0, false);
    SpawnPassingEffect(attackEffectName, MostStrikeEffects,
        center + (fortress.Position() - center).Normalized() * StrikeReach);
    if (enemy->IsBoss)
        CameraController::Instance().CameraShake(1, 1);
}

std::string PunchingAttack::Clip(const char* action) const
{
    const bool isLeftOfFortress = FortressManager::Instance().GetPosition().x > enemy->Position().x;
    return std::string(action) + (isLeftOfFortress ? "_Left" : "_Right");
}
