#pragma once

#include "core/system/GenericSingleton.h"
#include "core/types/S.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"

#include <vector>

class BaseEnemy;
struct DungeonInformation;
struct StageInformation;

/// The enemies on the field: it makes them from the tables, announces their deaths and rolls what
/// they drop.
class EnemyManager final : public GenericSingleton<EnemyManager> {
public:
    struct Facing {
        std::string templateName;
        bool isMirrored = false;
    };

    /// How an enemy looks when it comes from that wave's area.
    static Facing GetFacing(const std::string& prefabName, int waveIndex);

    /// Call it once `InGameManager::IsDungeon` is settled: dungeons have no drops.
    void Initialize();

    BaseEnemy& CreateEnemy(const std::string& id, int waveIndex, const StageInformation& row);
    BaseEnemy& CreateEnemy(const std::string& id, Vec2 position, const DungeonInformation& row);
    void SignUpEnemy(BaseEnemy& enemy, const std::string& id);
    /// For an enemy that brings its own numbers.
    void TSignUpEnemy(BaseEnemy& enemy);
    void SignDownEnemy(BaseEnemy& enemy);
    /// No death is announced and nothing drops.
    void ClearAllFieldEnemy();

    /// In spawn order. Any hit can change it, so copy it before hitting several.
    const std::vector<BaseEnemy*>& GetFieldEnemys() const { return fieldEnemys; }

    /// Raised at each death, a boss's too, while the enemy is still listed.
    Signal<> EnemyDeathEvent;
    /// Raised when an enemy leaves the field, dead or not.
    Signal<BaseEnemy&> enemyLeft;

    /// Drops and kills since the power-saving screens last reset them.
    OrderedMap<std::string, S::ItemStruct> rewardItemDict;
    int cumulativeKillAmount = 0;
    int cumulativeIdleKillAmount = 0;

private:
    BaseEnemy& Spawn(const std::string& templateName, Vec2 position);
    void StageReward();

    std::vector<BaseEnemy*> fieldEnemys;
};
