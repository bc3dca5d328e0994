#pragma once

#include "player/PlayerData.h"
#include "player/rules/FigureUtility.h"
#include "player/rules/QuestRewards.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

/// What each stored number may be, field by field: the one place that says so. A record that
/// holds a number outside its range is refused when it loads (records/RecordChecks.h), so play
/// never meets one: a level stays within its table, and whatever play adds to stops at the
/// limits of its type (player/Counting.h).
namespace RecordRanges {

/// One end of a range: a number, or a number that the tables give once they have loaded.
class Bound {
public:
    template <std::integral Number>
    constexpr Bound(Number fixed) : fixed(fixed)
    {
    }
    constexpr Bound(int (*fromTables)()) : fromTables(fromTables) {}

    std::int64_t Get() const { return fromTables ? fromTables() : fixed; }

private:
    std::int64_t fixed = 0;
    int (*fromTables)() = nullptr;
};

struct Range {
    Bound lowest;
    /// None for a big amount, which has no top.
    std::optional<Bound> highest;
};

/// The range of a field's number, or of each number in its list or dictionary; and of the keys
/// of a dictionary keyed by whole numbers.
struct FieldRange {
    std::string_view field;
    std::optional<Range> values;
    std::optional<Range> keys{};
};

inline constexpr std::int64_t Most = std::numeric_limits<int>::max();
inline constexpr std::int64_t Least = std::numeric_limits<int>::min();
/// The strength of a figure, a die or a buff, in percent: far beyond any that the tables give.
inline constexpr std::int64_t MostPercent = 1'000'000;

constexpr Range Between(Bound lowest, Bound highest)
{
    return {lowest, highest};
}
constexpr Range AtLeast(Bound lowest)
{
    return {lowest, Most};
}
constexpr Range NoLessThan(Bound lowest)
{
    return {lowest, std::nullopt};
}

// The tops that the tables give.
int TopStage();
/// The dearest account level: the experience toward the next never reaches its price.
int TopAccountExp();
int TopGuideQuest();
int TopHeroLevel();
int TopBreakLevel();
int TopStar();
int TopHeroSummonLevel();
/// One past the last row: every level of the artifact summon has been reached.
int ArtiSummonFinished();
int TopEquipmentLevel();
int TopAdsBuffLevel();
template <E::DungeonType Dungeon>
int TopDungeonLevel();
template <E::StatType Stat>
int TopCommonStatLevel();

/// The item records and records that hold no number have none.
template <class T>
struct Of {
    static constexpr std::array<FieldRange, 0> fields{};
};

template <>
struct Of<FigureInformation> {
    static constexpr auto fields = std::to_array<FieldRange>({
        {"star", Between(0, Figure::Utility::MaxStar)},
        {"effect_value", Between(0, MostPercent)},
    });
};

template <>
struct Of<PlayerInformation> {
    using Account = PlayerInformation;
    static constexpr auto fields = std::to_array<FieldRange>({
        // The battle takes a stage of 0 for the first one.
        {"playable_stage", Between(0, TopStage)},
        {"playing_stage", Between(0, TopStage)},
        {"total_combat_power", NoLessThan(0)},
        {"last_preset_index", Between(1, Account::PresetCount)},
        {"account_level", AtLeast(1)},
        {"account_exp", Between(0, TopAccountExp)},
        {"offline_kill_by_minute", Between(0, Account::MostKillsAMinute)},
        {"gold_dungeon_level", Between(1, TopDungeonLevel<E::DungeonType::Gold>)},
        {"char_exp_dungeon_level", Between(1, TopDungeonLevel<E::DungeonType::Char_Exp>)},
        {"arti_dungeon_level", Between(1, TopDungeonLevel<E::DungeonType::Artifact>)},
        {"gold_dungeon_remain_ads_amount", AtLeast(0)},
        {"char_exp_dungeon_remain_ads_amount", AtLeast(0)},
        {"arti_dungeon_remain_ads_amount", AtLeast(0)},
        {"playable_stage_last_day", Between(0, TopStage)},
        {"eventPackagePaid", Between(-2, 2)},
        {"attendance_count", Between(1, Account::AttendanceDays)},
        {"daily_attendance_reward_dict", std::nullopt, Between(1, Account::AttendanceDays)},
        {"new_attendance_count", AtLeast(1)},
        {"new_attendance_reward_dict", std::nullopt, Between(1, Account::AttendanceDays)},
        {"presetDict", std::nullopt, Between(1, Account::PresetCount)},
        {"guide_quest_level", Between(1, TopGuideQuest)},
        {"stage_clear_dict", AtLeast(0), Between(1, TopStage)},
        {"shop_limit_dict", AtLeast(0)},
        {"get_figure_coin_remain_total_seconds", AtLeast(0)},
    });
};

template <>
struct Of<PlayerWalletInformation> {
    static constexpr auto fields = std::to_array<FieldRange>({
        {"gold", NoLessThan(0)},
        {"dia", NoLessThan(0)},
        {"gacha_char_ticket", AtLeast(0)},
        {"gacha_equip_normal_ticket", AtLeast(0)},
        {"gacha_equip_rare_ticket", AtLeast(0)},
        {"gacha_arti_ticket", AtLeast(0)},
        {"char_exp", NoLessThan(0)},
        {"char_break_exp", NoLessThan(0)},
        {"dice", NoLessThan(0)},
        {"equip_exp", NoLessThan(0)},
        {"acc_exp", AtLeast(0)},
        {"dungeon_gold_key", AtLeast(0)},
        {"dungeon_exp_key", AtLeast(0)},
        {"dungeon_arti_key", AtLeast(0)},
        {"vip_point", AtLeast(0)},
        {"mileage", AtLeast(0)},
        {"boxDict", AtLeast(0)},
        {"char_piece_epic_empty", AtLeast(0)},
        {"char_piece_legend_empty", AtLeast(0)},
        {"characterPieceDict", AtLeast(0)},
        {"paid_money", AtLeast(0)},
        {"figure_coin", AtLeast(0)},
    });
};

template <>
struct Of<PlayerCommonStatLevelInformation> {
    using enum E::StatType;
    static constexpr auto fields = std::to_array<FieldRange>({
        {"atk_level", Between(0, TopCommonStatLevel<atk>)},
        {"atk_speed_level", Between(0, TopCommonStatLevel<atk_speed>)},
        {"def_level", Between(0, TopCommonStatLevel<def>)},
        {"hp_level", Between(0, TopCommonStatLevel<hp>)},
        {"crit_chance_level", Between(0, TopCommonStatLevel<crit_chance>)},
        {"crit_dmg_level", Between(0, TopCommonStatLevel<crit_dmg>)},
        {"atk_range_level", Between(0, TopCommonStatLevel<atk_range>)},
    });
};

template <>
struct Of<PlayerSummonInformation> {
    static constexpr auto fields = std::to_array<FieldRange>({
        {"hero_summon_level", Between(1, TopHeroSummonLevel)},
        {"hero_summon_level_exp", AtLeast(0)},
        {"hero_summon_reward_level", Between(1, TopHeroSummonLevel)},
        {"equip_summon_normal_reward_exp", AtLeast(0)},
        {"equip_summon_rare_reward_exp", AtLeast(0)},
        {"arti_summon_level", Between(1, ArtiSummonFinished)},
        {"pick_up_summon_exp_dict", AtLeast(0)},
        {"gain_pick_up_summon_reward_exp_dict", AtLeast(0)},
    });
};

template <>
struct Of<DiceOption> {
    static constexpr auto fields = std::to_array<FieldRange>({
        {"stat_value", Between(0, MostPercent)},
        {"_isLock", Between(0, 1)},
    });
};

template <>
struct Of<CharacterInformation> {
    static constexpr auto fields = std::to_array<FieldRange>({
        {"amount", AtLeast(0)},
        {"grade", Between(0, TopStar)},
        {"level", Between(1, TopHeroLevel)},
        {"break_level", Between(1, TopBreakLevel)},
    });
};

template <>
struct Of<EquipInformation> {
    static constexpr auto fields = std::to_array<FieldRange>({
        {"grade", AtLeast(0)},
        {"level", Between(0, TopEquipmentLevel)},
        {"exp", AtLeast(0)},
    });
};

template <>
struct Of<ArtiInformation> {
    // Past the top of a table that has since been shortened, a level plays as the top one.
    static constexpr auto fields = std::to_array<FieldRange>({
        {"artiAmount", AtLeast(0)},
        {"level", AtLeast(1)},
    });
};

template <>
struct Of<AdsBuffTrackingInformation> {
    static constexpr auto fields = std::to_array<FieldRange>({
        {"level", Between(0, TopAdsBuffLevel)},
        {"remainTimeSeconds", AtLeast(0)},
        {"monsteKillCount", AtLeast(0)},
        {"value", Between(0, MostPercent)},
    });
};

template <>
struct Of<PlayerTrackingInformation> {
    static constexpr auto fields = std::to_array<FieldRange>({
        {"bonusBuffLevel", Between(0, TopAdsBuffLevel)},
        {"bonusBuffExp", AtLeast(0)},
        // A reward taken is marked below 0.
        {"dailyQuestDict", AtLeast(Quest::Utility::DailyClaimedWithAds)},
        {"repeatQuestDict", AtLeast(0)},
        {"guideQuestDict", AtLeast(0)},
        // At 0 or below the offer is over, and earlier versions counted on below it.
        {"draco_package_remain_seconds", AtLeast(Least)},
        {"figure_condition_dict", AtLeast(0)},
    });
};

} // namespace RecordRanges
