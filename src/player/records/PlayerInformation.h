#pragma once

#include "core/types/E.h"
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "player/records/UnknownFields.h"

#include <map>
#include <string>
#include <vector>

/// One owned figure.
struct FigureInformation {
    std::string index; ///< Its Figure_list key.
    int star = 0;
    E::FigureEffectType effect_type{};
    float effect_value = 0; ///< Percent.
    UnknownFields unknownFields;
};

/// The account record: profile, progress, attendance, party presets, purchases and figures.
struct PlayerInformation {
    /// Six slots, each a hero id or empty.
    using Preset = std::vector<std::string>;
    static constexpr int PresetCount = 4;
    static constexpr int PresetSlots = 6;
    static constexpr int AttendanceDays = 7;
    static constexpr int DailyDungeonAds = 2;
    /// What a first clear of a stage may set `offline_kill_by_minute` to.
    static constexpr int LeastKillsAMinute = 10;
    static constexpr int MostKillsAMinute = 700;
    static constexpr const char* StarterHero = "3";

    /// Days 1 to 7, with no reward taken.
    static std::map<int, bool> UnclaimedWeek();

    /// Adds account experience and takes the level-ups it pays for, each with its reward box.
    void GetAccountExp(int amount);
    /// Moves on to the next guide quest, opening the contents and offers that belong to it.
    void GuideQuestLevelUp();

    void UpdatePreset(int presetNumber, Preset newPreset);
    void UpdateCurrentPreset(Preset newPreset);
    bool CheckPresetEmpty(int index) const;
    Preset& GetCurrentPreset() { return presetDict.at(last_preset_index); }
    const Preset& GetCurrentPreset() const { return presetDict.at(last_preset_index); }

    /// Has the party's stats refreshed, and stores the sum of their combat power.
    const BigInt& UpdateTotalCombatPower();
    BigInt GetTotalCombatPower() const { return total_combat_power; }
    /// The sum over all owned figures, in percent.
    float GetFigureEffectValue(E::FigureEffectType effectType) const;

    std::string nick_name;
    int playable_stage = 1; ///< The highest stage unlocked.
    int playing_stage = 1;
    bool ads_paid = false;
    bool gain_daily_reward = false; ///< Today's daily reset has run.
    BigInt total_combat_power;
    int last_preset_index = 1;
    /// Server time of the last save, by the clock of that save.
    DateTime lastLogoutTime;
    DateTime firstLoginTime;
    int account_level = 1;
    int account_exp = 0;
    int offline_kill_by_minute = 50;
    int gold_dungeon_level = 1;
    int char_exp_dungeon_level = 1;
    int arti_dungeon_level = 1;
    int gold_dungeon_remain_ads_amount = DailyDungeonAds;
    int char_exp_dungeon_remain_ads_amount = DailyDungeonAds;
    int arti_dungeon_remain_ads_amount = DailyDungeonAds;
    int playable_stage_last_day = 0;
    bool gain_today_stage_ranking_reward = false;
    std::string server_code = "1";
    /// The opening event: -2 none, -1 ahead, 0 entered, 1 package bought, 2 over.
    int eventPackagePaid = -2;
    int attendance_count = 1;
    std::map<int, bool> daily_attendance_reward_dict = UnclaimedWeek();
    int new_attendance_count = 1;
    std::map<int, bool> new_attendance_reward_dict = UnclaimedWeek();
    std::string portrait_character_index = StarterHero;
    std::map<int, Preset> presetDict = {{1, {StarterHero, "", "", "", "", ""}},
        {2, Preset(PresetSlots)}, {3, Preset(PresetSlots)}, {4, Preset(PresetSlots)}};
    int guide_quest_level = 1;
    std::map<int, int> stage_clear_dict;          ///< Stage to the kill quota reached there.
    OrderedMap<std::string, int> shop_limit_dict; ///< Product id to purchases left.
    bool paid_figure_ads = false;
    int get_figure_coin_remain_total_seconds = 0;
    std::vector<FigureInformation> figure_list;
    /// The furthest time that a save has stamped, which may lie ahead of `lastLogoutTime` when the
    /// clock has been set back by more than a little (TimeAway::CountedFrom).
    DateTime furthestLogoutTime;
    /// The first save under a clock more than two days behind `furthestLogoutTime`, while it stays
    /// so; the default when there is none (TimeAway::Stamped).
    DateTime behindSince;
    UnknownFields unknownFields;
};
