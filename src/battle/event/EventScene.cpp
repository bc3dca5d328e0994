#include "battle/event/EventScene.h"

#include "battle/Battle.h"
#include "battle/event/EventEnemies.h"
#include "battle/event/EventHeroes.h"
#include "battle/event/EventSceneUIController.h"
#include "battle/field/CameraController.h"
#include "battle/field/MapGenerator.h"
#include "battle/popups/UIVictoryPopup.h"
#include "core/sound/SoundManager.h"
#include "core/system/GameState.h"
#include "core/ui/UIFade.h"
#include "core/ui/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "player/PlayerUtil.h"
#include "player/records/OpeningEvent.h"
#include "player/records/PlayerInformation.h"
#include "server/BackendManager.h"

namespace {

constexpr Vec2 BossStand{0, 6.2f};
constexpr float BossWalkSeconds = 2;
/// From the start of a swing to its blow.
constexpr float WindUp = 0.15f;
/// A line is gone this long before the next step.
constexpr float Breath = 0.2f;

void PlaySound(std::string_view clip)
{
    SoundManager::Instance().PlayOneShot(clip);
}

} // namespace

void EventScene::Initialize()
{
    BaseScene::Initialize();
    Battle::CreateField().GenerateMap("bg01_green");
    UIManager::Instance().CreateSceneUI<EventSceneUIController>();
    UIManager::Instance().CreateSceneUI<UIFade>(ui::Layer::Fade);

    cast = Templates::Current().Instantiate("EventCast", GetObject());
    Object& ending = cast->CreateChild("Ending", false);
    ending.AddComponent<EventController>(ClosingSteps());
    Cast("Boss").AddComponent<EventIgnoreCollision>(ending);
    Cast("Queen").AddComponent<TargetCharacterController>();
    cast->AddComponent<EventController>(OpeningSteps());

    PlayerUtil::GetPlayerInformation().eventPackagePaid = OpeningEvent::Entered;
    BackendManager::Instance().Sync();
}

void EventScene::ToInGameScene()
{
    if (int& state = PlayerUtil::GetPlayerInformation().eventPackagePaid;
        state == OpeningEvent::Entered)
        state = OpeningEvent::Over;
    UIFade::FadeIn([] { SceneManager::Instance().LoadSceneStandard(SceneName::InGame); },
        UIFade::Over::Everything);
}

std::vector<TEvent> EventScene::OpeningSteps()
{
    return {
        {[] { SoundManager::Instance().PlayBGM("BGM_Dungeon"); }, 1.6f},
        Say("Pip", "talk_event_quiet", 1.2f),
        {[this] { SendHorde(); }, 1.4f},
        Say("Mittens", "talk_event_swarm", 2),
        Say("Lark", "talk_event_help", 1.6f),
        {[this] { BringQueen(); }, 0.8f},
        Say("Queen", "talk_event_arrival", 2),
        {[this] { Play("Queen", "atk"); }, WindUp},
        {[this] { CastSunburst(); }, 1.3f},
        Say("Pip", "talk_event_awe", 1.8f),
        {[this] { BringBoss(); }, BossWalkSeconds},
        Say("Boss", "talk_event_boss", 2),
        Say("Queen", "talk_event_phoenix", 1.2f),
        {[this] { Play("Queen", "atk"); }, WindUp},
        {[this] { CastPhoenix(); }},
    };
}

std::vector<TEvent> EventScene::ClosingSteps()
{
    const auto cheer = [this] {
        for (const char* hero : {"Pip", "Lark", "Mittens", "Queen"})
            Play(hero, "win");
    };
    return {
        {UIVictoryPopup::Open, 0.9f},
        {cheer, 0.5f},
        Say("Queen", "talk_event_farewell", 2.4f),
        {[this] { Cast("Queen").GetComponent<TargetCharacterController>()->Despawn(); }, 0.8f},
        Say("Lark", "talk_event_wish", 1.8f),
        {[this] { onFinished(); }},
    };
}

TEvent EventScene::Say(const char* speaker, const char* textKey, float seconds)
{
    const TalkText line{textKey, Cast(speaker).Find("Head"), seconds - Breath};
    return {[line] { line.Show(); }, seconds};
}

Object& EventScene::Cast(const char* name) const
{
    return *cast->Find(name);
}

void EventScene::Play(const char* name, const char* clip) const
{
    Cast(name).GetComponentInChildren<Animator>()->Play(clip);
}

void EventScene::SendHorde()
{
    GameState::SetGamePlay(true);
    PlaySound("Mon_BossAlarm");
    cast->GetOrAddComponent<EnemySpawner>().CreateEnemyWave();
    Cast("Dusk").SetActive(true);
}

void EventScene::BringQueen()
{
    constexpr float BannerSeconds = 2;
    PlaySound("Summon_Legend");
    Cast("Queen").SetActive(true);
    UIManager::Instance().GetUI<EventSceneUIController>()->Introduce(BannerSeconds);
}

void EventScene::BringBoss()
{
    SendHorde();
    Object& boss = Cast("Boss");
    boss.SetActive(true);
    Tween::Move(this, boss, BossStand, BossWalkSeconds).OnComplete([this] {
        Play("Boss", "atk");
        CameraController::Instance().CameraShake(1, 1);
    });
}

void EventScene::CastSunburst()
{
    PlaySound("Attack_Skill_VariatyExplosion");
    Cast("Sunburst").AddComponent<Event_21_Enhance_Skill>().Initialize();
}

void EventScene::CastPhoenix()
{
    PlaySound("Attack_Skill_Active_fireMazeFall");
    Cast("Phoenix").AddComponent<Event_21_Active_Skill>().Initialize();
    Cast("Dusk").SetActive(false);
    Cast("Dawn").SetActive(true);
}
