#pragma once

#include "data/tables/BaseInformation.h"

/// The account experience that leads from a level to the next, keyed by that level.
struct AccountLvUpInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Acc_lv_up;

    int exp_acc_delta = 0;
};

/// A stat that all heroes share, keyed by the E::StatType member's name. Each list has one element
/// for each segment of levels, and a delta multiplies the level itself, not its distance from the
/// segment's start.
struct CommonStatInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Common_stat;

    std::vector<int> ref_level; ///< The first level of each segment, ascending.
    std::vector<float> base_stat;
    std::vector<float> stat_lv_up_delta;
    std::vector<int> max_stat_lv; ///< The last element is the highest level.
    std::vector<BigInt> base_gold_cost;
    std::vector<BigInt> gold_delta;
};

namespace CommonStatData {

const CommonStatInformation* GetCommonStatInformationByType(E::StatType statType);
/// The segment that holds the level, or -1 below the first.
int GetRefLevelIndex(const CommonStatInformation& information, int level);
bool CheckMax(E::StatType statType, int level);
/// The highest level of the stat.
int GetMaxLevel(E::StatType statType);
float GetStat(E::StatType statType, int level);
/// GetStat to the nearest integer, but 0 below the first segment.
BigInt GetStatBigInt(E::StatType statType, int level);
/// The gold for the levels from `startLevel` up to `destLevel`, all priced in the destination's
/// segment.
BigInt GetLevelUpSumNeedGold(E::StatType statType, int startLevel, int destLevel);

} // namespace CommonStatData
