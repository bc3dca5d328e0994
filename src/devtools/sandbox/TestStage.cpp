/*
 * Runs the enemies of the sandbox. Initialize hooks up the B key and the enemy events and starts
 * CoEnemyRegen, which sends waves through CoSpawnWave and CreateEnemy. SpawnBoss makes a boss
 * through the same CreateEnemy, stops the waves for good and starts CoTimer. The shared state is
 * currentBoss: while it is set no second boss can be called and the timer runs, and it is cleared
 * when that enemy leaves.
 */
#include "devtools/sandbox/TestStage.h"

#include "battle/BattleEvents.h"
#include "battle/managers/EnemyManager.h"
#include "battle/managers/InGameManager.h"
#include "core/resources/PoolManager.h"
#include "core/system/Fixed.h"
#include "core/util/ExtensionContainer.h"
#include "core/util/MathUtility.h"
#include "devtools/sandbox/DespawnTEst.h"
#include "devtools/sandbox/TestEnemy.h"
#include "engine/base/Log.h"
#include "engine/platform/InputEvent.h"
#include "engine/ui/Canvas.h"

namespace {

// A wave number like any other, so the boss comes from element 1 of spawnBoundArray, and a set-up
// with fewer than two areas gets no boss.
constexpr int BossWave = 2;

} // namespace

void TestStage::Initialize()
{
    ui::Canvas::Current().onInput.Subscribe(this, [this](const InputEvent& event) {
        if (event.type == InputEvent::Type::KeyDown && event.key == Key::B && !event.isRepeat)
            SpawnBoss();
    });
    EnemyManager::Instance().enemyLeft.Subscribe(this, [this](BaseEnemy& enemy) {
        if (&enemy == GetCurrentBoss())
            currentBoss = nullptr;
    });
    // The callback may outlive the stage, so it holds a Ref and gives null once the stage is gone.
    BattleEvents::Instance().testModeBoss = [self = Ref(*this)] {
        return self ? self->GetCurrentBoss() : nullptr;
    };

    InGameManager::SetGamePlay(true);
    enemyRegen = StartRoutine(CoEnemyRegen());
}

std::vector<std::string> TestStage::WaveList(int wave) const
{
    std::vector<std::string> names;
    for (const TEnemyStatInformation& entry : setup.enemyStatInformationList)
        if (!entry.IsBossEntry() && std::ranges::find(entry.waves, wave) != entry.waves.end())
            names.push_back(entry.prefabName);
    return names;
}

Routine TestStage::CoEnemyRegen()
{
    // Room is checked once before a cycle, not between its waves: with a regen_time of 10 a cycle
    // waits until fewer than 190 enemies are on the field.
    const auto hasRoom = [limit = MaxEnemyAmount - setup.regen_time] {
        return std::ssize(EnemyManager::Instance().GetFieldEnemys()) < limit;
    };
    while (true) {
        co_await Fixed::WaitForSeconds(setup.enemy_regen_term);
        co_await WaitUntil(hasRoom);
        for (int wave = 1; wave <= StageSetup::WaveCount; ++wave)
            co_await CoSpawnWave(wave);
        // With no names for any wave, or a regen_time of 0, the waves finish without waiting; this
        // still hands back the frame in every round.
        co_await NextFrame();
    }
}

/// Equal shares of each name, then one each of the first names for the rest; one enemy a frame.
Routine TestStage::CoSpawnWave(int wave)
{
    const std::vector<std::string> names = WaveList(wave);
    if (names.empty())
        co_return;
    const int kinds = static_cast<int>(names.size());
    const int share = setup.regen_time / kinds;
    for (int spawned = 0; spawned < setup.regen_time; ++spawned) {
        // With 10 enemies and 3 names, share is 3: numbers 0 to 8 have a negative rest and take
        // names 0, 1 and 2 three times each, and number 9 has rest 0 and takes name 0 again. With
        // fewer enemies than names share is 0, but then rest is never negative and the division is
        // not reached.
        const int rest = spawned - share * kinds;
        CreateEnemy(names[rest >= 0 ? rest : spawned / share], wave);
        co_await NextFrame();
    }
}

std::optional<Rect> TestStage::GetSpawnBoundByWaveNumber(int waveBoundNumber) const
{
    if (waveBoundNumber < 1)
        Log::Error("WaveBound is 0 less");
    else if (waveBoundNumber > std::ssize(setup.spawnBoundArray))
        Log::Error("The sandbox has no spawn area {}", waveBoundNumber);
    else
        return setup.spawnBoundArray[waveBoundNumber - 1];
    return std::nullopt;
}

TestEnemy* TestStage::CreateEnemy(const std::string& prefabName, int waveIndex)
{
    const std::optional<Rect> area = GetSpawnBoundByWaveNumber(waveIndex);
    if (!area)
        return nullptr;
    const auto& roster = setup.enemyStatInformationList;
    const auto entry = std::ranges::find(roster, prefabName, &TEnemyStatInformation::prefabName);
    if (entry == roster.end()) {
        Log::Error("The roster has no {}", prefabName);
        return nullptr;
    }

    Vec2 position = MathUtility::GetRandomBoundPointMinMax(*area);
    if (entry->IsBossEntry() && setup.IsDungeonBoss)
        position = area->Center();
    const EnemyManager::Facing facing = EnemyManager::GetFacing(prefabName, waveIndex);
    PoolManager& pools = PoolManager::Instance();
    const Ref<Object> object = pools.Spawn(facing.templateName, position, 0, &GetObject(),
        /*useOriginPosition=*/false, /*useOriginRotation=*/true);
    auto* enemy = object ? object->GetComponent<TestEnemy>() : nullptr;
    if (!enemy) {
        Log::Error("There is no enemy template {}", facing.templateName);
        pools.Despawn(object);
        return nullptr;
    }

    // A pooled object may come back with the sign of its last use, so abs drops it first: -1.5
    // stays -1.5 when mirrored instead of turning to 1.5.
    const Vec2 scale = object->LocalScale();
    object->SetLocalScale({std::abs(scale.x) * (facing.isMirrored ? -1.0f : 1.0f), scale.y});
    enemy->SetLevel(static_cast<float>(entry->level))
        .SetBalanceHp(ExtensionContainer::Truncate(entry->balance_hp))
        .SetBalanceAtk(ExtensionContainer::Truncate(entry->balance_atk));
    enemy->SetStat(entry->stats);
    EnemyManager::Instance().TSignUpEnemy(*enemy);
    return enemy;
}

void TestStage::SpawnBoss()
{
    if (currentBoss)
        return;
    const auto& roster = setup.enemyStatInformationList;
    const auto entry = std::ranges::find_if(roster, &TEnemyStatInformation::IsBossEntry);
    if (entry == roster.end()) {
        Log::Error("The roster has no boss");
        return;
    }
    BaseEnemy* boss = CreateEnemy(entry->prefabName, BossWave);
    if (!boss)
        return;

    Log::Info("Boss called: {}", entry->prefabName);
    boss->GetObject().GetOrAddComponent<DespawnTEst>();
    currentBoss = boss;
    enemyRegen.Stop();
    // The last fight's timer may still be in its final second, and must not count this one too.
    timer.Stop();
    timer = StartRoutine(CoTimer());
}

Routine TestStage::CoTimer()
{
    // A second is counted after its wait even if the boss died meanwhile, so a fight of 2.3
    // seconds adds 3.
    while (currentBoss) {
        co_await Fixed::WaitForSeconds(1);
        timeCheck += 1;
    }
}
