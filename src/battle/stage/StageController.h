#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

class BaseEnemy;
class MapGenerator;
struct StageInformation;

/// The stage loop. Waves come until the quota of kills opens the boss; beating the boss leads on
/// to the next stage, and any defeat starts the same one again. Every change is made behind a fade,
/// with play stopped.
class StageController final : public Component {
public:
    using Action = std::function<void()>;

    /// The setting that is 1 while the boss comes by itself once the quota is met.
    static constexpr const char* AutoBossKey = "IsAutoBossSpawn";

    explicit StageController(MapGenerator& mapGenerator) : mapGenerator(mapGenerator) {}

    void Initialize();
    /// Leaves the waves for another stage, behind a fade.
    void ChangeStage(int index);
    /// Starts the stage and fades out; the caller has faded in and cleared the field.
    void MoveToStage(int index);
    /// During a boss fight this fails the boss. `onFadeInAction` runs while the screen is dark.
    void ReStartStage(Action onFadeInAction = {});
    void SpawnBoss();
    /// A victory if the boss is dead, else a failure.
    void EndBoss(Action onFadeInAction = {});

    int GetCurrentEnemyClearCount() const { return currentClearValue; }
    int GetCurrentStageIndex() const { return currentStageIndex; }
    /// Null outside a boss fight.
    BaseEnemy* GetCurrentBoss() const { return currentBoss.Get(); }
    /// From the end of one stage until the next has faded in.
    bool IsChanging() const { return isChanging; }

    /// Told after every change of the kill counter.
    Signal<> enemyClearCountingAction;

private:
    const StageInformation& Stage() const;
    Routine CoEnemyRegen();
    Routine CoSpawnWave(int wave, std::vector<std::string> ids, int amount);
    void EnemyClearCounting();
    void RecordFirstClear();
    void AnnounceStage();
    void FadeAndClearField(Action whileDark, Action move);
    void SweepSkills();
    void ReportVictory();
    void BeginWaves();

    MapGenerator& mapGenerator;
    int currentClearValue = 0;
    int destClearValue = 0;
    int currentStageIndex = 1;
    int maxEnemyAmount = 0;
    bool canPlayStageWave = true;
    bool isChanging = false;
    bool isDarkening = false;
    std::vector<Action> darkActions;
    Ref<BaseEnemy> currentBoss;
    DateTime stageStartDateTime;
    RoutineHandle enemyRegen;
};
