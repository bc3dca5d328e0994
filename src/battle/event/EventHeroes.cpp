#include "battle/event/EventHeroes.h"

#include "battle/event/EventEnemies.h"
#include "battle/field/CameraController.h"
#include "core/resources/PoolManager.h"
#include "core/text/Localization.h"
#include "engine/physics/Physics.h"
#include "widgets/UITalk.h"

namespace {

constexpr float SweepEndY = 12;
constexpr float SweepSeconds = 2.5f;
constexpr float SweepShake = 0.8f;
constexpr float BurstRadius = 5;

} // namespace

void TargetCharacterController::OnEnable()
{
    PoolManager::Instance().Spawn("T_CharacterSpawn", GetObject().Position());
}

void TargetCharacterController::Despawn()
{
    PoolManager::Instance().Spawn("T_CharacterDeSpawn", GetObject().Position());
    GetObject().SetActive(false);
}

void TalkText::Show() const
{
    UITalk::Say(
        targetTransform->Position() + Vec2{0, 0.5f}, Utility::ToText(talkIndex), despawnDelay);
}

void Event_21_Active_Skill::Initialize()
{
    Object& effect = GetObject();
    effect.SetActive(true);
    CameraController::Instance().CameraShake(SweepSeconds, SweepShake);
    Tween::Move(this, effect, {effect.Position().x, SweepEndY}, SweepSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] { GetObject().Destroy(); });
}

void Event_21_Active_Skill::OnTriggerEnter(Collider& other)
{
    EventEnemy::Wipe(other);
}

void Event_21_Enhance_Skill::Initialize()
{
    GetObject().SetActive(true);
    CameraController::Instance().CameraShake(1, 1);
    for (const Collider* collider : Physics::OverlapCircle({}, BurstRadius))
        EventEnemy::Wipe(*collider);
}
