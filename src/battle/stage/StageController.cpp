/*
 * Runs the stage loop: enemies spawn in waves, kills fill a quota, a boss follows, and its end
 * moves the party on or keeps it in place. Kills arrive through EnemyDeathEvent and lead to
 * SpawnBoss when the automatic boss is on. Restart, change and boss end go through
 * FadeAndClearField, then MoveToStage under the dark screen, then BeginWaves once it is light
 * again. canPlayStageWave says whether kills count, isChanging bars a boss during a move, and
 * isDarkening marks a fade that later requests join.
 */
#include "battle/stage/StageController.h"

#include "battle/BattleEvents.h"
#include "battle/enemies/BaseEnemy.h"
#include "battle/field/MapGenerator.h"
#include "battle/fortress/Fortress.h"
#include "battle/heroes/BaseCharacter.h"
#include "battle/managers/CharacterManager.h"
#include "battle/managers/EnemyManager.h"
#include "battle/managers/InGameManager.h"
#include "core/resources/Pool.h"
#include "core/resources/PoolManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/Fixed.h"
#include "core/ui/UIFade.h"
#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/QuestUtility.h"
#include "server/BackendManager.h"
#include "server/rank/BackendRank.h"
#include "server/reports/BackendGameLog.h"

namespace {

constexpr int BossWave = 2;

// The kill rate that a first clear sets for the time away.
constexpr int LongestClearMinutes = 300;

/// A stage that was cleared before starts with its quota met.
int RecordedKills(int stage)
{
    const auto& clears = PlayerUtil::GetPlayerInformation().stage_clear_dict;
    const auto found = clears.find(stage);
    return found == clears.end() ? 0 : found->second;
}

void LogProgress(E::LogType type, int value)
{
    BackendManager::Instance().GameLog().GameLogInsert(
        type, {{std::string(E::ToString(type)), value}});
}

/// The parts of an effect go with it. One that is built on a tagged template must not be taken on
/// its own, or the pooled copy would lack it from then on.
void CollectSkillEffects(const Object& parent, bool isInsideCopy, std::vector<Ref<Object>>& found)
{
    for (const auto& child : parent.Children()) {
        if (!child->IsActive())
            continue;
        // An object that belongs to a pool is a copy. If such a copy and a plain child of it both
        // carry the tag, only the copy is taken; a tagged child that is itself a pooled copy is
        // taken as well.
        const bool isCopy = Pool::Of(*child) != nullptr;
        if (child->CompareTag("SkillEffect") && (isCopy || !isInsideCopy))
            found.emplace_back(*child);
        CollectSkillEffects(*child, isInsideCopy || isCopy, found);
    }
}

} // namespace

const StageInformation& StageController::Stage() const
{
    return DataManager::Require<StageInformation>(currentStageIndex);
}

void StageController::Initialize()
{
    currentStageIndex = PlayerUtil::GetPlayerInformation().playing_stage;
    maxEnemyAmount = Utility::GetGlobalSettingInt("max_enemy_num");
    currentClearValue = RecordedKills(currentStageIndex);
    stageStartDateTime = Utility::ServerNow();
    AnnounceStage();

    EnemyManager::Instance().EnemyDeathEvent.SubscribeOnce(this, [this] { EnemyClearCounting(); });
    enemyRegen = StartRoutine(CoEnemyRegen());
}

void StageController::AnnounceStage()
{
    destClearValue = Stage().clear_value;
    SoundManager::Instance().PlayBGM(Stage().bgm);
    enemyClearCountingAction.Emit();
}

Routine StageController::CoEnemyRegen()
{
    const StageInformation& row = Stage();
    BattleEvents::Instance().stageStarted.Emit(row);

    // The column regen_time is used as the number of enemies in a wave, with its fraction cut off,
    // and not as a time.
    const int amount = ExtensionContainer::Truncate(row.regen_time);
    const auto waves = StageData::GetWaves(row.index);
    auto term = static_cast<float>(Utility::GetGlobalSettingInt("stage_start_term"));
    while (true) {
        co_await WaitUntil(InGameManager::IsGamePlay);
        co_await Fixed::WaitForSeconds(term);
        term = row.regen_term;
        for (const auto& [wave, ids] : waves)
            co_await CoSpawnWave(wave, ids, amount);
        co_await NextFrame();
    }
}

/// Spawns equal shares of each kind, a frame apart, then one each of the first kinds for the rest.
Routine StageController::CoSpawnWave(int wave, std::vector<std::string> ids, int amount)
{
    // Keeps one wave's worth of room free: with a cap of 30 and waves of 10, an enemy spawns only
    // while fewer than 20 are on the field.
    const auto hasRoom = [limit = maxEnemyAmount - amount] {
        return std::ssize(EnemyManager::Instance().GetFieldEnemys()) < limit;
    };
    const int kinds = static_cast<int>(ids.size());
    const int share = amount / kinds;
    for (int spawned = 0; spawned < amount; ++spawned) {
        // Ten enemies of three kinds give a share of 3: numbers 0 to 8 take kinds 0, 0, 0, 1, 1,
        // 1, 2, 2, 2 and number 9 takes kind 0. With fewer enemies than kinds the share is 0, each
        // one counts as rest, and the division by share is never reached.
        const bool isRest = spawned >= share * kinds;
        co_await WaitUntil(hasRoom);
        EnemyManager::Instance().CreateEnemy(
            ids[isRest ? spawned - share * kinds : spawned / share], wave, Stage());
        if (!isRest)
            co_await NextFrame();
    }
}

void StageController::EnemyClearCounting()
{
    if (!canPlayStageWave)
        return;
    ++currentClearValue;
    enemyClearCountingAction.Emit();
    // The flag is tested again because a listener may have summoned the boss during the event. On
    // a stage cleared before, with a quota of 50, the count starts at 50, so the first kill makes
    // 51 and is enough to bring the boss if the setting is on.
    if (!canPlayStageWave || currentClearValue < destClearValue)
        return;

    RecordFirstClear();
    if (Settings::Current().GetInt(AutoBossKey) == 1) {
        SpawnBoss();
        enemyClearCountingAction.Emit();
    }
}

void StageController::RecordFirstClear()
{
    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    if (!player.stage_clear_dict.try_emplace(currentStageIndex, destClearValue).second)
        return;
    const double elapsed = (Utility::ServerNow() - stageStartDateTime).TotalMinutes();
    const int minutes = static_cast<int>(std::clamp<double>(elapsed, 1, LongestClearMinutes));
    // A quota of 100 cleared in 7 minutes gives 14.3, rounded up to 15 kills a minute before the
    // final clamp. The floor of one minute above keeps a quick clear from dividing by zero.
    const float rate = std::ceil(static_cast<float>(destClearValue) / static_cast<float>(minutes));
    player.offline_kill_by_minute = std::clamp(ExtensionContainer::Truncate(rate),
        PlayerInformation::LeastKillsAMinute, PlayerInformation::MostKillsAMinute);
}

void StageController::SpawnBoss()
{
    if (currentBoss || isChanging)
        return;
    Settings::Current().SetInt(AutoBossKey, 1);
    currentClearValue = 0;
    // Kills stop counting before the boss is created, so its own death cannot add to the quota.
    canPlayStageWave = false;
    enemyRegen.Stop();

    BaseEnemy& boss = EnemyManager::Instance().CreateEnemy(Stage().boss_id, BossWave, Stage());
    currentBoss = boss;
    BattleEvents::Instance().bossSpawned.Emit(boss);
    BattleEvents::Instance().bossAnnounced.Emit(false, {});
    Quest::Utility::GuideTracking(E::QuestClearType::summon_boss, 1, false);
}

void StageController::EndBoss(Action onFadeInAction)
{
    if (!currentBoss)
        return;
    // Read before the reference is dropped. A boss with health left means a loss, which also turns
    // the automatic boss off, or the next kill could summon it again.
    const bool isFail = currentBoss->Hp() > 0;
    Settings::Current().SetInt(AutoBossKey, isFail ? 0 : 1);
    currentBoss = nullptr;

    FadeAndClearField(std::move(onFadeInAction), [this, isFail] {
        // Runs before the reports, since MoveToStage raises playable_stage: after stage 12 is
        // beaten for the first time it is 13, and ReportVictory takes one off to get 12.
        MoveToStage(isFail ? currentStageIndex : currentStageIndex + 1);
        if (isFail)
            LogProgress(E::LogType::BossFail, currentStageIndex);
        else
            ReportVictory();
        BattleEvents::Instance().bossFightEnded.Emit();
    });
}

void StageController::ReportVictory()
{
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    const int bestCleared = player.playable_stage - 1;
    Quest::Utility::Tracking(E::QuestClearType::stage_clear, 1);
    Quest::Utility::GuideTracking(E::QuestClearType::guide_stage_clear, bestCleared, true);
    BackendManager::Instance().Rank().RankInsert();
    LogProgress(E::LogType::StageClear, bestCleared);
    LogProgress(E::LogType::StageClearGuideQuest, player.guide_quest_level);
}

void StageController::ReStartStage(Action onFadeInAction)
{
    BattleEvents::Instance().stageRestarting.Emit();
    // A restart during a boss fight counts as the end of that fight, and the boss's health decides
    // whether it was lost.
    if (currentBoss) {
        EndBoss(std::move(onFadeInAction));
        return;
    }
    currentClearValue = 0;
    enemyClearCountingAction.Emit();
    FadeAndClearField(std::move(onFadeInAction), [this] { MoveToStage(currentStageIndex); });
}

void StageController::ChangeStage(int index)
{
    BattleEvents::Instance().stageRestarting.Emit();
    FadeAndClearField({}, [this, index] { MoveToStage(index); });
}

void StageController::FadeAndClearField(Action whileDark, Action move)
{
    InGameManager::SetGamePlay(false);
    isChanging = true;
    // A joining request has this action kept and run, but its own move is dropped: the request
    // that began the fade decides the stage.
    if (whileDark)
        darkActions.push_back(std::move(whileDark));

    // A change asked for while the screen is darkening joins the one under way, so that a victory
    // is never lost to a restart.
    if (std::exchange(isDarkening, true))
        return;
    UIFade::FadeIn([this, move = std::move(move)] {
        // Cleared before the actions run, so a change that one of them asks for starts a fade of
        // its own instead of joining this finished one.
        isDarkening = false;
        EnemyManager::Instance().ClearAllFieldEnemy();
        for (const Action& action : std::exchange(darkActions, {}))
            action();
        move();
    });
}

void StageController::MoveToStage(int index)
{
    currentClearValue = RecordedKills(index);
    stageStartDateTime = Utility::ServerNow();
    canPlayStageWave = true;
    isChanging = true;
    InGameManager::SetGamePlay(false);
    enemyRegen.Stop();
    SweepSkills();
    // A boss left behind would keep its panel and its timer, and bar the next one.
    if (std::exchange(currentBoss, nullptr))
        BattleEvents::Instance().bossFightEnded.Emit();

    // The last row is never entered.
    if (index < DataManager::GetLastIndex<StageInformation>()) {
        // The index is stored first because Stage() follows it; the map is rebuilt only when the
        // stage differs.
        if (std::exchange(currentStageIndex, index) != index)
            mapGenerator.GenerateMap(Stage().bg_name);
        PlayerInformation& player = PlayerUtil::GetPlayerInformation();
        player.playing_stage = index;
        player.playable_stage = std::max(player.playable_stage, index);
    } else {
        Log::Info("최대 스테이지입니다.");
    }

    AnnounceStage();
    CharacterManager::Instance().CharacterSkillInitializeCool();
    UIFade::FadeOut([this] { BeginWaves(); });
}

void StageController::SweepSkills()
{
    // Gathered first and despawned afterwards, so the tree is not altered while it is being
    // walked.
    std::vector<Ref<Object>> effects;
    CollectSkillEffects(World::SceneRoot(), false, effects);
    for (const Ref<Object>& effect : effects)
        PoolManager::Instance().Despawn(effect);

    for (const BaseCharacter* hero : CharacterManager::Instance().GetCharacterList()) {
        for (const HeroSkill* skill : hero->Skills()) {
            skill->GetObject().SetActive(false);
            skill->GetObject().SetActive(true);
        }
    }
}

void StageController::BeginWaves()
{
    // A new change may begin while the screen is still brightening. Starting the waves then would
    // undo its pause, so this returns and leaves the start to the later change.
    if (isDarkening)
        return;
    InGameManager::Instance().GetFortress().FullRecoveryHp();
    BackendManager::Instance().Sync();
    isChanging = false;
    InGameManager::SetGamePlay(true);
    enemyRegen.Stop();
    enemyRegen = StartRoutine(CoEnemyRegen());
}
