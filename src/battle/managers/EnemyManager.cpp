/*
 * Makes enemies from table rows and keeps the list of those on the field. CreateEnemy spawns a
 * template from the pool, sets level and balance where the row gives them, and signs the enemy up,
 * which lists and initializes it; the numbers therefore have to be set before. SignDownEnemy is
 * the only way off the list and returns the object to the pool. Rewards run apart from that:
 * outside dungeons, Initialize ties EnemyDeathEvent to StageReward, so clearing the field by
 * itself pays nothing.
 */
#include "battle/managers/EnemyManager.h"

#include "battle/enemies/BaseEnemy.h"
#include "battle/managers/InGameManager.h"
#include "battle/managers/StageManager.h"
#include "core/resources/PoolManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MathUtility.h"
#include "data/Tables.h"
#include "engine/base/Random.h"
#include "player/Counting.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/Items.h"

#include <stdexcept>

namespace {

// Bosses and these three enemies have a template for each direction; the others use one template
// for all.
bool HasFacings(const std::string& prefabName)
{
    return prefabName.find("_boss") != std::string::npos || prefabName == "1000_rat" ||
        prefabName == "1001_bat" || prefabName == "1002_snake";
}

// Wave 2 comes from the top and shows its front, wave 5 from the bottom and shows its back, and
// the four at the sides share one suffix. Any other number adds nothing.
const char* FacingSuffix(int waveIndex)
{
    if (waveIndex == 2)
        return "_front";
    if (waveIndex == 5)
        return "_back";
    return waveIndex >= 1 && waveIndex <= 6 ? "_side" : "";
}

// The balance list holds the health factor first and the attack factor second, and a shorter list
// throws. The boss alarm sounds here, so a boss that is signed up without CreateEnemy comes
// without it.
void Scale(BaseEnemy& enemy, int level, const std::vector<int>& balance)
{
    enemy.SetLevel(static_cast<float>(level))
        .SetBalanceHp(balance.at(0))
        .SetBalanceAtk(balance.at(1));
    if (enemy.IsBoss)
        SoundManager::Instance().PlayOneShot("Mon_BossAlarm");
}

/// What the advertisement buff and the figures add to dropped gold, as a fraction.
float GoldBonus()
{
    // Both values are percentages: a buff of 50 and figures worth 20 give 0.7.
    return PlayerUtil::GetPlayerTracking().adsBuffDict[E::AdsBuffType::StageGold].GetValue() *
        0.01f +
        PlayerUtil::GetPlayerInformation().GetFigureEffectValue(E::FigureEffectType::get_gold) *
        0.01f;
}

} // namespace

// For example "1000_rat" in wave 5 becomes "1000_rat_back", while a name without facings stays as
// it is in each wave.
EnemyManager::Facing EnemyManager::GetFacing(const std::string& prefabName, int waveIndex)
{
    return {HasFacings(prefabName) ? prefabName + FacingSuffix(waveIndex) : prefabName,
        waveIndex == 2 || waveIndex == 3};
}

void EnemyManager::Initialize()
{
    if (!InGameManager::Instance().IsDungeon)
        EnemyDeathEvent.SubscribeOnce(this, [this] { StageReward(); });
}

// Throws both when the pool has no such template and when the template has no BaseEnemy, so
// callers need no null check.
BaseEnemy& EnemyManager::Spawn(const std::string& templateName, Vec2 position)
{
    const Ref<Object> object =
        PoolManager::Instance().Spawn(templateName, position, 0, &GetObject());
    auto* enemy = object ? object->GetComponent<BaseEnemy>() : nullptr;
    if (!enemy)
        throw std::runtime_error("There is no enemy template " + templateName);
    return *enemy;
}

BaseEnemy& EnemyManager::CreateEnemy(
    const std::string& id, int waveIndex, const StageInformation& row)
{
    const Facing facing =
        GetFacing(DataManager::Require<EnemyInformation>(id).prefab_name, waveIndex);
    BaseEnemy& enemy =
        Spawn(facing.templateName, StageManager::GetSpawnPointByWaveBound(waveIndex));
    // Set to 1 as well as to -1, because a pooled object may still be mirrored from its last use.
    enemy.GetObject().SetLocalScale({facing.isMirrored ? -1.0f : 1.0f, 1});
    if (enemy.IsBoss)
        Scale(enemy, row.boss_lv, row.difficulty_balance_boss);
    else
        Scale(enemy, row.enemy_lv, row.difficulty_balance_enemy);
    SignUpEnemy(enemy, id);
    return enemy;
}

// Takes the front template wherever the enemy stands, so the id's prefab needs one with that
// suffix.
BaseEnemy& EnemyManager::CreateEnemy(
    const std::string& id, Vec2 position, const DungeonInformation& row)
{
    BaseEnemy& enemy =
        Spawn(DataManager::Require<EnemyInformation>(id).prefab_name + "_front", position);
    if (enemy.IsBoss)
        Scale(enemy, row.boss_lv, row.difficulty_balance_boss);
    SignUpEnemy(enemy, id);
    return enemy;
}

void EnemyManager::SignUpEnemy(BaseEnemy& enemy, const std::string& id)
{
    TSignUpEnemy(enemy.SetIndex(id));
}

// An enemy signed up twice is listed once, but Initialize runs each time.
void EnemyManager::TSignUpEnemy(BaseEnemy& enemy)
{
    if (!std::exchange(enemy.isOnField, true))
        fieldEnemys.push_back(&enemy);
    enemy.Initialize();
}

void EnemyManager::SignDownEnemy(BaseEnemy& enemy)
{
    // A second call for the same enemy ends here. Otherwise enemyLeft would be raised twice and
    // the object handed to the pool twice.
    if (std::erase(fieldEnemys, &enemy) == 0)
        return;
    enemy.LeaveField();
    // Listeners still get a live enemy, since the object is despawned only afterwards.
    enemyLeft.Emit(enemy);
    PoolManager::Instance().Despawn(&enemy.GetObject());
}

void EnemyManager::ClearAllFieldEnemy()
{
    // SignDownEnemy shortens the list, so the loop takes the front until none is left.
    while (!fieldEnemys.empty())
        SignDownEnemy(*fieldEnemys.front());
}

void EnemyManager::StageReward()
{
    AddToCount(cumulativeKillAmount, 1);
    AddToCount(cumulativeIdleKillAmount, 1);

    const int stage = PlayerUtil::GetPlayerInformation().playing_stage;
    std::vector<S::ItemStruct> drops;
    for (const auto& [item, amount, chance] : StageRewardData::GetRewardItemInformation(
             DataManager::Require<StageRewardInformation>(stage))) {
        // The chance is in percent against a roll from 0 to 100: at 25, a roll of 10 drops the
        // item and one of 60 does not. Entries without a chance or an amount are passed over
        // before any roll.
        if (chance <= 0 || amount <= 0 || chance < Random::Game().Range(0.0f, 100.0f))
            continue;
        S::ItemStruct drop = Utility::GetItemStruct(item->index, amount);
        // The bonus comes on top: 100 gold with a bonus of 0.5 becomes 150.
        if (drop.value == "gold")
            drop.amount += MathUtility::Multiply(drop.amount, GoldBonus());
        // A first drop enters the totals with its amount, and only later ones are added, so
        // nothing counts twice: 10 and then 15 make 25. This has to come before the drop is moved
        // away below.
        if (auto [total, isNew] = rewardItemDict.try_emplace(drop.value, drop); !isNew)
            total->second.amount += drop.amount;
        drops.push_back(std::move(drop));
    }
    Utility::GetDrops(drops);
}
