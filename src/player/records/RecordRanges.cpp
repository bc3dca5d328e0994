/*
 * Works out the ends of ranges that depend on the game's tables. The range lists hold the
 * addresses of these functions in a `Bound`, which calls them when a check asks, so the lists can
 * be compile-time constants although the tables load later. Nothing is cached: each call reads the
 * tables again.
 */
#include "player/records/RecordRanges.h"

#include "data/Tables.h"
#include "player/rules/DungeonUtility.h"

#include <algorithm>

namespace RecordRanges {

int TopStage()
{
    return DataManager::GetLastIndex<StageInformation>();
}

int TopAccountExp()
{
    // The maximum of no rows is undefined, so an empty table gives 0, and then 0 is the one value
    // that passes.
    const auto rows = DataManager::GetDataEnumerable<AccountLvUpInformation>();
    return rows.empty()
        ? 0
        : std::ranges::max(rows, {}, &AccountLvUpInformation::exp_acc_delta).exp_acc_delta;
}

int TopGuideQuest()
{
    return DataManager::GetLastIndex<QuestGuideInformation>();
}

int TopHeroLevel()
{
    return DataManager::GetLastIndex<CharacterLvUpInformation>();
}

int TopBreakLevel()
{
    return DataManager::GetLastIndex<CharacterBreakLvInformation>();
}

int TopStar()
{
    const auto rows = DataManager::GetDataEnumerable<CharacterStarUpInformation>();
    return rows.empty()
        ? 0
        : std::ranges::max(rows, {}, &CharacterStarUpInformation::char_star).char_star;
}

int TopHeroSummonLevel()
{
    return DataManager::GetLastIndex<GachaCharInformation>();
}

int ArtiSummonFinished()
{
    return DataManager::GetLastIndex<GachaArtiInformation>() + 1;
}

int TopEquipmentLevel()
{
    return DataManager::GetLastIndex<EquipLvUpInformation>();
}

int TopAdsBuffLevel()
{
    return DataManager::GetLastIndex<AdsBuffInformation>();
}

template <E::DungeonType Dungeon>
int TopDungeonLevel()
{
    // Counts up until the next level has no row, so it stops at the first gap: rows 1, 2, 3 and 5
    // give 3. It never gives less than 1.
    int level = 1;
    while (Dungeon::Utility::GetDungeonInformation(Dungeon, level + 1))
        ++level;
    return level;
}

template <E::StatType Stat>
int TopCommonStatLevel()
{
    return CommonStatData::GetMaxLevel(Stat);
}

// `RecordRanges.h` takes the addresses of these, so each one it names must be instantiated here.
template int TopDungeonLevel<E::DungeonType::Gold>();
template int TopDungeonLevel<E::DungeonType::Char_Exp>();
template int TopDungeonLevel<E::DungeonType::Artifact>();
template int TopCommonStatLevel<E::StatType::atk>();
template int TopCommonStatLevel<E::StatType::atk_speed>();
template int TopCommonStatLevel<E::StatType::def>();
template int TopCommonStatLevel<E::StatType::hp>();
template int TopCommonStatLevel<E::StatType::crit_chance>();
template int TopCommonStatLevel<E::StatType::crit_dmg>();
template int TopCommonStatLevel<E::StatType::atk_range>();

} // namespace RecordRanges
