/*
 * Runs the main scene, where stages are played. Initialize hands CreateContents to the base class;
 * that makes the field, the battle display, the main screens and the fade, and starts the stage.
 * ExtendInitialize relies on the field made there: it draws the map, deals with a dungeon just
 * left, rewards and settles the time away, and hooks up the paid buffs. What a dungeon leaves for
 * this scene comes through LocalCache.
 */
#include "app/scenes/InGameScene.h"

#include "battle/Battle.h"
#include "battle/BattleEvents.h"
#include "battle/field/MapGenerator.h"
#include "battle/hud/BattleHud.h"
#include "battle/managers/EnemyManager.h"
#include "core/system/GameState.h"
#include "core/system/LocalCache.h"
#include "core/ui/UIFade.h"
#include "core/ui/UIManager.h"
#include "data/Tables.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/OpeningEvent.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/PaidAdsBuffs.h"
#include "player/rules/QuestUtility.h"
#include "player/rules/TimeAway.h"
#include "screens/main/MainScreens.h"
#include "server/BackendManager.h"
#include "server/UpdateCheck.h"
#include "server/account/BackendLogin.h"
#include "server/reports/BackendGameLog.h"
#include "server/time/UTCTimer.h"

namespace {

// In minutes, and inclusive: exactly 3 earns the reward, 2.9 does not.
constexpr double LeastRewardedMinutes = 3;

/// Opens the entry of the dungeon just left, under the defeat popup if the run was lost.
void ReturnFromDungeon()
{
    LocalCache& cache = LocalCache::Instance();
    // All three values are emptied as they are read, even when the function then returns early, so
    // one run is never answered twice.
    const auto wasWon = std::exchange(cache.dungeonClear, {});
    const auto type = std::exchange(cache.lastDungeonType, {});
    const auto reason = std::exchange(cache.dungeonFailReason, {});
    // Empty when no dungeon result was left, as on a plain start.
    if (!wasWon)
        return;
    if (type) {
        // The dungeon's type serves as an offset from dungeon_gold, so type 2 leads to the place
        // two after it. Both enumerations must therefore keep their dungeons in the same order.
        const auto entry = static_cast<E::ItemGoToPlace>(
            static_cast<int>(E::ItemGoToPlace::dungeon_gold) + static_cast<int>(*type));
        PlayerEvents::Instance().gotoRequested.Emit(entry, false, "");
    }
    if (!*wasWon)
        BattleEvents::Instance().partyDefeated.Emit(reason == DungeonFailReason::Time, true);
}

void AnnounceEventHero()
{
    if (int& state = PlayerUtil::GetPlayerInformation().eventPackagePaid;
        state == OpeningEvent::Bought) {
        // The state is a reference into the player's record, so this write is what keeps the hero
        // from being announced again.
        state = OpeningEvent::Over;
        PlayerEvents::Instance().newHeroObtained.Emit(E::Rarity::legend);
    }
}

void LogFirstStage()
{
    // Matches new players too, since CreateContents has raised a stage of 0 to 1 by now.
    if (PlayerUtil::GetPlayerInformation().playable_stage != 1)
        return;
    BackendGameLog& log = BackendManager::Instance().GameLog();
    log.GameLogInsert(E::LogType::StageClear, {{"StageClear", 0}});
    log.GameLogInsert(E::LogType::GuideClear, {{"GuideClear", 0}});
}

} // namespace

void InGameScene::Initialize()
{
    // Set before the base class runs, because ExtendInitialize uses the mapGenerator that only
    // CreateContents fills in.
    initializeEvent = [this] { CreateContents(); };
    BaseScene::Initialize();
}

void InGameScene::CreateContents()
{
    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    // Stages count from 1: a record that still holds 0 is raised, and higher ones stay as they
    // are.
    player.playing_stage = std::max(player.playing_stage, 1);
    player.playable_stage = std::max(player.playable_stage, 1);

    mapGenerator = &Battle::CreateField();
    BattleHud::CreateStage();
    CreateMainScreens();
    // Play is switched on by the fade's event and not here, while the stage itself is started
    // below.
    UIManager::Instance().CreateSceneUI<UIFade>(ui::Layer::Fade).initEvent = [] {
        GameState::SetGamePlay(true);
    };
    Battle::StartStage(*mapGenerator);
}

void InGameScene::ExtendInitialize()
{
    const int stage = PlayerUtil::GetPlayerInformation().playing_stage;
    mapGenerator->GenerateMap(DataManager::Require<StageInformation>(stage).bg_name);
    BackendManager::Instance().Login().isFirstLogin = false;
    UIManager::Instance().OpenNextPopup();

    // Taken, and settled, before a new time is stamped below.
    const TimeSpan away = TimeAway::SinceLastSave();
    Quest::Utility::Tracking(E::QuestClearType::good_morning, 1);
    ReturnFromDungeon();
    const bool isRewardDue = away.TotalMinutes() >= LeastRewardedMinutes;
    if (isRewardDue)
        BattleEvents::Instance().offlineRewardDue.Emit();
    // Comes after the reward was announced, and for short absences as well.
    TimeAway::Settle(away);
    // The new time is stored only together with the reward, so a crash leaves the absence owed.
    if (isRewardDue)
        BackendManager::Instance().StampTime();
    else
        BackendManager::Instance().Sync();

    // Set only when empty, so coming back from a dungeon does not restart the count.
    if (auto& since = LocalCache::Instance().idleSituationTime; !since)
        since = Utility::ServerNow();
    RedNotiManager::Instance().CheckCommonGrowth();
    HookPaidAdsBuffs();
    AnnounceEventHero();
    LogFirstStage();
    UpdateCheck::Run(*this);
}

void InGameScene::HookPaidAdsBuffs()
{
    // The clock owns this one, so that the buffs go on renewing in a dungeon.
    UTCTimer& clock = UTCTimer::Instance();
    // This runs at every entry to the scene while the clock lives on, so a plain subscription
    // would add one more renewal each time.
    clock.onSecondsAction.SubscribeOnce(&clock, AdsBuff::Utility::AdsBuffBonusAutoLevelUp);
    // Tied to this scene, unlike the one above.
    EnemyManager::Instance().EnemyDeathEvent.SubscribeOnce(
        this, AdsBuff::Utility::AdsBuffAutoLevelUp);
}
