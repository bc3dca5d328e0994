#pragma once

#include "devtools/sandbox/SandboxSetup.h"
#include "engine/scene/Component.h"

class BaseEnemy;
class TestEnemy;

/// The sandbox's stage: the roster comes in six waves, cycle after cycle, until the key B calls the
/// boss. From then on there are only bosses, and a timer counts the seconds spent on them.
class TestStage final : public Component {
public:
    static constexpr int MaxEnemyAmount = 200;

    explicit TestStage(StageSetup setup) : setup(std::move(setup)) {}

    /// Starts play and the waves.
    void Initialize();
    /// Does nothing while a boss lives.
    void SpawnBoss();
    /// Logs, and gives null, when the roster entry, the area or the template is missing.
    TestEnemy* CreateEnemy(const std::string& prefabName, int waveIndex);

    BaseEnemy* GetCurrentBoss() const { return currentBoss.Get(); }
    /// The game seconds of all boss fights so far, each rounded up.
    float GetBossSeconds() const { return timeCheck; }

private:
    std::optional<Rect> GetSpawnBoundByWaveNumber(int waveBoundNumber) const;
    std::vector<std::string> WaveList(int wave) const;
    Routine CoEnemyRegen();
    Routine CoSpawnWave(int wave);
    Routine CoTimer();

    StageSetup setup;
    Ref<BaseEnemy> currentBoss;
    float timeCheck = 0;
    RoutineHandle enemyRegen;
    RoutineHandle timer;
};
