/*
 * Takes a dungeon run from the boss's announcement to the change of scene. Initialize announces
 * the boss and passes the spawn along as the closing action, and SpawnBoss creates it from the
 * chosen dungeon's row. DungeonClear stops play, leaves the result in LocalCache and fades to the
 * next scene. That is another dungeon only after a win in a sequence with keys left, and the stage
 * otherwise.
 */
#include "battle/dungeon/DungeonController.h"

#include "battle/BattleEvents.h"
#include "battle/dungeon/DungeonManager.h"
#include "battle/managers/EnemyManager.h"
#include "battle/managers/InGameManager.h"
#include "core/scene/SceneManager.h"
#include "core/system/LocalCache.h"
#include "core/ui/UIFade.h"
#include "data/Tables.h"
#include "engine/base/Log.h"
#include "player/rules/DungeonRun.h"
#include "player/rules/DungeonUtility.h"
#include "server/BackendManager.h"

namespace {

constexpr Vec2 BossSpawnPoint{0, 9};

} // namespace

void DungeonController::Initialize()
{
    // The action may be called after this component is gone, so it holds a Ref and checks it
    // first.
    BattleEvents::Instance().bossAnnounced.Emit(true, [self = Ref(*this)] {
        if (self)
            self->SpawnBoss();
    });
}

void DungeonController::SpawnBoss()
{
    const DungeonInformation& row = DungeonManager::Instance().GetCurrentDungeonData();
    BattleEvents::Instance().bossSpawned.Emit(
        EnemyManager::Instance().CreateEnemy(row.dungeon_boss_id, BossSpawnPoint, row));
}

void DungeonController::DungeonClear(Ending ending)
{
    // The flag is set and its old value tested in one step, so if the boss falls just as time runs
    // out, whichever is reported first decides the run.
    if (std::exchange(clearCheck, true))
        return;
    InGameManager::SetGamePlay(false);

    DungeonManager& dungeon = DungeonManager::Instance();
    LocalCache& cache = LocalCache::Instance();
    cache.dungeonClear = ending == Ending::Won;
    cache.lastDungeonType = dungeon.GetDungeonType();
    if (ending == Ending::Won)
        DungeonSuccess();
    else
        DungeonFail(ending);

    // Asked after DungeonSuccess, so the keys counted are those left once the win has been
    // settled.
    if (ending != Ending::Won || Dungeon::Utility::GetPlayerKey(dungeon.GetDungeonType()) <= 0)
        dungeon.isSequence = false;
    // DungeonManager reads this back when the next dungeon scene is set up, so it has to hold the
    // final decision.
    cache.dungeonSequence = dungeon.isSequence;

    UIFade::FadeIn(
        [next = dungeon.isSequence ? SceneName::Dungeon : SceneName::InGame] {
            BackendManager::Instance().Sync();
            SceneManager::Instance().LoadSceneStandard(next);
        },
        UIFade::Over::Everything);
}

void DungeonController::DungeonSuccess()
{
    Log::Info("Dungeon Success");
    const DungeonManager& dungeon = DungeonManager::Instance();
    Dungeon::Utility::WinRun(dungeon.GetDungeonType(), dungeon.GetDungeonLevel());
    // The stage is asked for after WinRun, so it reflects this win. It is stored before
    // DungeonClear looks at the keys, so it may be set even though the sequence then ends.
    if (dungeon.isSequence) {
        LocalCache::Instance().enterDungeonStage =
            Dungeon::Utility::GetPlayerDungeonStage(dungeon.GetDungeonType());
    }
}

void DungeonController::DungeonFail(Ending ending)
{
    Log::Info("Dungeon Fail");
    LocalCache::Instance().dungeonFailReason =
        ending == Ending::TimeRanOut ? DungeonFailReason::Time : DungeonFailReason::Hp;
}
