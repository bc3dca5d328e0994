/*
 * Reads what equipment levels cost and what bonus they give from the data tables, where each
 * rarity has its own column.
 */
#include "player/rules/EquipUtility.h"

#include "data/Tables.h"
#include "engine/base/Parse.h"
#include "player/Counting.h"

namespace Equip::Utility {
namespace {

int Cost(const EquipLvUpInformation& row, E::Rarity rarity)
{
    return ByRarity(rarity, row.rarity_normal, row.rarity_rare, row.rarity_epic, row.rarity_legend);
}

} // namespace

int GetEquipLevelUpValue(int level, E::Rarity rarity)
{
    // A stored piece that lacks its level loads as level 0.
    return Cost(DataManager::Require<EquipLvUpInformation>(std::max(level, 1)), rarity);
}

int GetEquipLevelUpSumValue(int currentLevel, int destLevel, E::Rarity rarity)
{
    int sum = 0;
    for (const auto& row : DataManager::GetDataEnumerable<EquipLvUpInformation>()) {
        // Levels 3 to 3 give the cost of level 3 alone, and a destination below the current level
        // gives 0.
        const int level = ParseInt(row.index);
        if (currentLevel <= level && level <= destLevel)
            AddToCount(sum, Cost(row, rarity));
    }
    return sum;
}

int GetEquipLevelUpMaxValue(E::Rarity rarity)
{
    return GetEquipLevelUpSumValue(0, DataManager::GetLastIndex<EquipLvUpInformation>(), rarity);
}

float GetEquipStatValue(int level, E::EquipType equipType, E::Rarity rarity)
{
    const auto& row = DataManager::Require<EquipTypeInfoInformation>(equipType);
    const float value =
        ByRarity(rarity, row.normal_value, row.rare_value, row.epic_value, row.legend_value);
    const float delta =
        ByRarity(rarity, row.normal_delta, row.rare_delta, row.epic_delta, row.legend_delta);
    // Level 1 gives the plain value. With a value of 5 and a delta of 2, level 3 gives (5 + 2 * 2)
    // * 0.01 = 0.09.
    return (value + delta * (static_cast<float>(level) - 1)) * 0.01f;
}

} // namespace Equip::Utility
