#pragma once

#include "player/PlayerData.h"

#include <boost/describe/class.hpp>

// The stored format: each record's keys, in the order in which they are written. Saved games hold
// these names, so a field may be added but never renamed.
BOOST_DESCRIBE_STRUCT(FigureInformation, (), (index, star, effect_type, effect_value))
BOOST_DESCRIBE_STRUCT(PlayerInformation, (),
    (nick_name, playable_stage, playing_stage, ads_paid, gain_daily_reward, total_combat_power,
        last_preset_index, lastLogoutTime, firstLoginTime, account_level, account_exp,
        offline_kill_by_minute, gold_dungeon_level, char_exp_dungeon_level, arti_dungeon_level,
        gold_dungeon_remain_ads_amount, char_exp_dungeon_remain_ads_amount,
        arti_dungeon_remain_ads_amount, playable_stage_last_day, gain_today_stage_ranking_reward,
        server_code, eventPackagePaid, attendance_count, daily_attendance_reward_dict,
        new_attendance_count, new_attendance_reward_dict, portrait_character_index, presetDict,
        guide_quest_level, stage_clear_dict, shop_limit_dict, paid_figure_ads,
        get_figure_coin_remain_total_seconds, figure_list, furthestLogoutTime, behindSince))

BOOST_DESCRIBE_STRUCT(PlayerWalletInformation, (),
    (gold, dia, gacha_char_ticket, gacha_equip_normal_ticket, gacha_equip_rare_ticket,
        gacha_arti_ticket, char_exp, char_break_exp, dice, equip_exp, acc_exp, dungeon_gold_key,
        dungeon_exp_key, dungeon_arti_key, vip_point, mileage, boxDict, char_piece_epic_empty,
        char_piece_legend_empty, characterPieceDict, paid_product, paid_money, figure_coin))

BOOST_DESCRIBE_STRUCT(PlayerCommonStatLevelInformation, (),
    (atk_level, atk_speed_level, def_level, hp_level, crit_chance_level, crit_dmg_level,
        atk_range_level, atk_speed_in_hundredths))

BOOST_DESCRIBE_STRUCT(PlayerSummonInformation, (),
    (hero_summon_level, hero_summon_level_exp, hero_summon_reward_level,
        equip_summon_normal_reward_exp, equip_summon_rare_reward_exp, arti_summon_level,
        pick_up_summon_exp_dict, gain_pick_up_summon_reward_exp_dict))

BOOST_DESCRIBE_STRUCT(DiceOption, (), (rarity, stat_type, stat_value, _isLock))
BOOST_DESCRIBE_STRUCT(CharacterInformation, (),
    (id, amount, grade, level, break_level, isNew, summonNew, dice_option_list, dice_all_s,
        isPortraitNew))
BOOST_DESCRIBE_STRUCT(PlayerCharacterInformation, (), (characterDict))

BOOST_DESCRIBE_STRUCT(EquipInformation, (), (id, grade, level, isNew, exp, character_id))
BOOST_DESCRIBE_STRUCT(PlayerEquipInformation, (), (equipementList, gainEquipementList))

BOOST_DESCRIBE_STRUCT(ArtiInformation, (), (id, artiAmount, level, isNew, rarity, isMax, isSplit))
BOOST_DESCRIBE_STRUCT(PlayerArtiInformation, (), (artiDict))

BOOST_DESCRIBE_STRUCT(
    AdsBuffTrackingInformation, (), (level, remainTimeSeconds, monsteKillCount, value))
BOOST_DESCRIBE_STRUCT(PlayerTrackingInformation, (),
    (adsBuffDict, bonusBuffLevel, bonusBuffExp, dailyQuestDict, gainDailyCompleteReward,
        repeatQuestDict, guideQuestDict, draco_package_remain_seconds, figure_condition_dict))
