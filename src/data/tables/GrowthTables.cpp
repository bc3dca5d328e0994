/*
 * Computes the values and gold costs of the shared stats from their rows. A level selects a
 * segment through GetRefLevelIndex, and that one index is then used in all the parallel lists of
 * the row.
 */
#include "data/tables/GrowthTables.h"

#include "data/DataManager.h"
#include "engine/base/FloatMemo.h"
#include "engine/base/Format.h"

#include <algorithm>

namespace CommonStatData {

namespace {

const CommonStatInformation& RowOf(E::StatType statType)
{
    return DataManager::Require<CommonStatInformation>(statType);
}

int TopLevel(const CommonStatInformation& row)
{
    if (row.max_stat_lv.empty())
        throw DataError(row.chart, row.index, "max_stat_lv", "the list is empty");
    return row.max_stat_lv.back();
}

float ValueAt(const CommonStatInformation& row, int level)
{
    // Below the first segment the first one applies, and a negative level counts as 0. With a base
    // of 10 and a delta of 2, level 5 gives 10 + 2 * 5 = 20.
    const int segment = std::max(GetRefLevelIndex(row, level), 0);
    return row.base_stat.at(segment) +
        row.stat_lv_up_delta.at(segment) * static_cast<float>(std::max(level, 0));
}

} // namespace

const CommonStatInformation* GetCommonStatInformationByType(E::StatType statType)
{
    return DataManager::GetData<CommonStatInformation>(statType);
}

int GetRefLevelIndex(const CommonStatInformation& information, int level)
{
    // Searches from the last segment down: with first levels 0, 100 and 200, level 150 stops at
    // segment 1. An empty list gives -1.
    int segment = static_cast<int>(information.ref_level.size()) - 1;
    while (segment >= 0 && level < information.ref_level[segment])
        --segment;
    return segment;
}

bool CheckMax(E::StatType statType, int level)
{
    return level >= TopLevel(RowOf(statType));
}

int GetMaxLevel(E::StatType statType)
{
    return TopLevel(RowOf(statType));
}

float GetStat(E::StatType statType, int level)
{
    return ValueAt(RowOf(statType), level);
}

BigInt GetStatBigInt(E::StatType statType, int level)
{
    const auto& row = RowOf(statType);
    // Needs its own check, as ValueAt would fall back to the first segment.
    if (GetRefLevelIndex(row, level) < 0)
        return 0;
    // A hero's stats are worked out anew at each buff, through the same few values.
    thread_local FloatMemo<BigInt> wholeOf;
    // The conversion depends on the value alone, so one memo per thread serves all stats.
    return wholeOf.Get(
        ValueAt(row, level), [](float value) { return BigInt::Parse(FormatNumber(value, "F0")); });
}

BigInt GetLevelUpSumNeedGold(E::StatType statType, int startLevel, int destLevel)
{
    const auto& row = RowOf(statType);
    // Capped before the segment is chosen, so levels beyond the top neither cost anything nor
    // affect the price.
    destLevel = std::min(destLevel, TopLevel(row));
    const int segment = GetRefLevelIndex(row, destLevel);
    if (startLevel < 0 || startLevel >= destLevel || segment < 0)
        return 0;
    const BigInt count = destLevel - startLevel;
    // Sums the levels from start to destination - 1: from 3 to 6 it is (3 + 6 - 1) * 3 / 2 = 12,
    // which is 3 + 4 + 5. The product is always even, so halving it last loses nothing. With a
    // base cost of 100 and a delta of 10, the total is 300 + 120 = 420.
    const BigInt sumOfLevels = (BigInt(startLevel) + destLevel - 1) * count / 2;
    return row.base_gold_cost.at(segment) * count + row.gold_delta.at(segment) * sumOfLevels;
}

} // namespace CommonStatData
