/*
 * Runs the dungeon's screen from the boss's arrival to the player's choice to leave. The spawn
 * event reveals the hidden title and gauges and starts the countdown, and damage events then
 * redraw the health. Leaving freezes both game play and the clock behind a question; confirming
 * syncs and loads the main scene, and cancelling resumes the fight at its former speed.
 */
#include "battle/hud/UIDungeonScene.h"

#include "battle/BattleEvents.h"
#include "battle/dungeon/DungeonController.h"
#include "battle/dungeon/DungeonManager.h"
#include "battle/enemies/BaseEnemy.h"
#include "battle/hud/BossGauges.h"
#include "core/scene/SceneManager.h"
#include "core/system/GameState.h"
#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "core/ui/UIAlertPopup.h"
#include "core/ui/UIFade.h"
#include "data/Tables.h"
#include "engine/scene/Clock.h"
#include "server/BackendManager.h"

using namespace ui::nodes;

namespace {

// Stores the repeat choice in the local cache and syncs, then puts the clock back to the speed it
// had before the question froze it. The scene is loaded from the fade's callback, not at once.
void Leave(float timeScale)
{
    LocalCache::Instance().dungeonSequence = DungeonManager::Instance().isSequence;
    BackendManager::Instance().Sync();
    Clock::Current().SetTimeScale(timeScale);
    UIFade::FadeIn([] { SceneManager::Instance().LoadSceneStandard(SceneName::InGame); },
        UIFade::Over::Everything);
}

} // namespace

Node UIDungeonScene::Layout()
{
    return Stack(Column({.gap = 8, .align = Align::Center}, Label(dungeonLevelText, theme::Title),
                     BossGauges::Layout(bossHpFill, timeFill))
                     .At(Anchor::Top, {0, 32})
                     .As(bossRoot)
                     .Hidden(),
        Row({.style = theme::Band,
                .height = theme::MenuHeight,
                .pad = {36, 0},
                .justify = Justify::Between},
            Button(theme::Red, Loc("ui_text_dungeon_leave"), UI_CLICK(OnClick_Undo)).Width(200),
            Button(theme::Bare,
                Row({.height = 64, .gap = theme::Gap},
                    Label(Loc("ui_text_dungeon_sequence"), theme::Value),
                    Stack({.style = theme::Trough, .width = 56, .height = 56, .pad = 8},
                        Image(sequenceCheckImage, "UI/check").Hidden())),
                UI_CLICK(OnClick_Sequence)))
            .Dock(Anchor::Bottom))
        .Fill();
}

void UIDungeonScene::Awake()
{
    BaseUI::Awake();
    // The gauges must exist before the events are subscribed to, because the handlers use the
    // pointer unchecked. The component belongs to this object; the field only points to it.
    gauges = &GetObject().AddComponent<BossGauges>(bossHpFill, timeFill);
    BattleEvents& events = BattleEvents::Instance();
    events.bossSpawned.Subscribe(this, &UIDungeonScene::OnSpawnBoss);
    // Draws the health of whichever enemy was hit, which relies on the boss being the only enemy
    // in this scene.
    events.enemyDamaged.Subscribe(this,
        [this](BaseEnemy& boss, const BigInt&, bool) { gauges->Refresh(boss.Hp(), boss.MaxHp()); });
}

void UIDungeonScene::Initialize()
{
    // The toggle's state lives in DungeonManager, so the tick is set from there rather than
    // assumed to be off.
    sequenceCheckImage->SetActive(DungeonManager::Instance().isSequence);
}

void UIDungeonScene::OnSpawnBoss(BaseEnemy& boss)
{
    const DungeonManager& dungeon = DungeonManager::Instance();
    dungeonLevelText->SetText(dungeon.GetTitle());
    bossRoot->SetActive(true);
    bossRoot->PopIn();
    // The bar's full mark is the boss's maximum health, and the time limit comes from the global
    // settings. The callback looks the controller up when time runs out instead of capturing it
    // now.
    gauges->Begin(boss.MaxHp(), Utility::GetGlobalSettingFloat("dungeon_time"), [] {
        DungeonManager::Instance().GetDungeonController().DungeonClear(
            DungeonController::Ending::TimeRanOut);
    });
}

void UIDungeonScene::OnClick_Sequence()
{
    PlayClickSound();
    // Bound by reference, so the flip below changes the manager's own flag and not a copy.
    bool& isSequence = DungeonManager::Instance().isSequence;
    isSequence = !isSequence;
    sequenceCheckImage->SetActive(isSequence);
}

void UIDungeonScene::OnClick_Undo()
{
    // Once the run has ended, the button does nothing, so the question can't freeze the clock over
    // an ending already in progress.
    if (DungeonManager::Instance().GetDungeonController().HasEnded())
        return;
    PlayClickSound();
    GameState::SetGamePlay(false);
    // Read before the clock is set to 0, or there would be no speed to return to. At a scale of 2,
    // the callbacks hold 2 and either answer restores it. They capture it by value because they
    // run after this function has returned.
    const float timeScale = Clock::Current().TimeScale();
    Clock::Current().SetTimeScale(0);

    UIAlertPopup::Open()
        .SetText(Loc("ui_text_dungeon_exit_title"), Loc("ui_text_dungeon_exit_desc"),
            Loc("ui_alert_yes"), Loc("ui_alert_no"))
        .SetConfirmAction([timeScale] { Leave(timeScale); })
        .SetCancelAction([timeScale] {
            // Undoes both halves of the pause; restoring just one would leave the fight stopped.
            GameState::SetGamePlay(true);
            Clock::Current().SetTimeScale(timeScale);
        })
        .Active();
}
