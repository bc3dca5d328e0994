#pragma once

#include "data/Tables.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

// The one field list of each row, which drives reading, writing and comparing. It is slow to
// compile, so only the loader includes it.
BOOST_DESCRIBE_STRUCT(BaseInformation, (), (index))
BOOST_DESCRIBE_STRUCT(
    BaseProbability, (BaseInformation), (normal_prob, rare_prob, epic_prob, legend_prob))
BOOST_DESCRIBE_STRUCT(LocalizationInformation, (BaseInformation), (kor, eng))
BOOST_DESCRIBE_STRUCT(GlobalSettingInformation, (BaseInformation), (value))
BOOST_DESCRIBE_STRUCT(EnemyInformation, (BaseInformation),
    (name_loc_id, prefab_name, atk, atk_delta, hp, hp_delta, def, def_delta, atk_range, atk_speed,
        move_speed, critical_chance, critical_damage_per))
BOOST_DESCRIBE_STRUCT(StageInformation, (BaseInformation),
    (wave_1_enemy_id, wave_2_enemy_id, wave_3_enemy_id, wave_4_enemy_id, wave_5_enemy_id,
        wave_6_enemy_id, boss_id, boss_lv, enemy_lv, regen_time, regen_term, clear_value, boss_time,
        difficulty_balance_boss, difficulty_balance_enemy, bg_name, bgm))
BOOST_DESCRIBE_STRUCT(StageRewardInformation, (BaseInformation),
    (gold_amount, gold_prob, char_exp, char_exp_prob, box_1_id, box_1_amount, box_1_prob, box_2_id,
        box_2_amount, box_2_prob, gacha_arti_ticket_amount, gacha_arti_ticket_prob, dice_amount,
        dice_prob, acc_exp_amount, acc_exp_prob, equip_exp_amount, equip_exp_prob))
BOOST_DESCRIBE_STRUCT(DungeonInformation, (BaseInformation),
    (dungeon_boss_id, reward_type, reward_value, ads_cooltime, enter_cooltime, ads_enter, boss_lv,
        difficulty_balance_boss))
BOOST_DESCRIBE_STRUCT(StageRankingRewardInformation, (BaseInformation),
    (stage_min, stage_max, reward_id, reward_value))
BOOST_DESCRIBE_STRUCT(ItemInformation, (BaseInformation),
    (item_name_locale_id, item_desc_locale_id, item_type, item_rarity, icon_name, sort_order,
        droppable))
BOOST_DESCRIBE_STRUCT(EquipListInformation, (BaseInformation),
    (job, type, rarity, stat_type, exp_value, icon_name, name_text_id))
BOOST_DESCRIBE_STRUCT(EquipTypeInfoInformation, (BaseInformation),
    (stat, normal_value, rare_value, epic_value, legend_value, normal_delta, rare_delta, epic_delta,
        legend_delta))
BOOST_DESCRIBE_STRUCT(EquipLvUpInformation, (BaseInformation),
    (rarity_normal, rarity_rare, rarity_epic, rarity_legend))
BOOST_DESCRIBE_STRUCT(ArtiListInformation, (BaseInformation),
    (rarity, stat_type, stat_value, stat_delta, job, name_text_loc))
BOOST_DESCRIBE_STRUCT(ArtiLvInfoInformation, (BaseInformation),
    (arti_rarity, lv_group_value, lv_group_need, max_lv, decom_value))
BOOST_DESCRIBE_STRUCT(
    ArtiLvupProbInformation, (BaseInformation), (min_lv, max_lv, arti_rarity, lvup_prob, lvup_need))
BOOST_DESCRIBE_STRUCT(
    DiceAddStatInformation, (BaseInformation), (rarity, stat, min_stat, max_stat, prob))
BOOST_DESCRIBE_STRUCT(FigureListInformation, (BaseInformation),
    (open_type, tab_type, open_value, icon, effect_type, base_stat, star_up_value, star_1_stat,
        star_2_stat, star_3_stat, star_4_stat, star_5_stat, open_need_coin, star_up_need_coin,
        star_up_prob, enhance_need_coin, enhance_value, title_locale))
BOOST_DESCRIBE_STRUCT(GachaCharInformation, (BaseProbability),
    (pickup_prob, gacha_char_lv, next_lv_locale, gacha_char_lvup_value, mileage_reward,
        mileage_reward_value))
BOOST_DESCRIBE_STRUCT(GachaEquipInformation, (BaseProbability),
    (mileage_point, mileage_max, mileage_reward, mileage_reward_value))
BOOST_DESCRIBE_STRUCT(
    GachaArtiInformation, (BaseInformation), (arti_rarity, need_ticket, gacha_lvup_value))
BOOST_DESCRIBE_STRUCT(PickupGachaListInformation, (BaseInformation),
    (pickup_start_date, pickup_end_date, pickup_char_id, ceiling_reward_numbers, ceiling_reward_id,
        ceiling_reward_amount, ceiling_reward_max))
BOOST_DESCRIBE_STRUCT(RewardBoxInformation, (BaseInformation), (item_ids, amounts))
BOOST_DESCRIBE_STRUCT(RewardBoxAdvInformation, (BaseInformation),
    (gold_package, char_exp_package, gacha_char_ticket_amount, gacha_arti_ticket_amount,
        gacha_equip_ticket_normal_amout, gacha_equip_ticket_rare_amout, dungeon_gold_key,
        dungeon_charexp_key, dungeon_arti_key, dice_amount, gold_prob, char_exp_prob,
        gacha_ticket_prob, gacha_arti_ticket_prob, gacha_equip_ticket_normal_prob,
        gacha_equip_ticket_rare_prob, dungeon_gold_key_prob, dungeon_charexp_key_prob,
        dungeon_arti_key_prob, dice_prob))
BOOST_DESCRIBE_STRUCT(RewardBoxEquipInformation, (BaseProbability), (job))
BOOST_DESCRIBE_STRUCT(RewardBoxCharInformation, (BaseInformation), (include_char))
BOOST_DESCRIBE_STRUCT(QuestDailyInformation, (BaseInformation),
    (clear_value, goto_type, clear_type, clear_reward_ads, clear_reward_ads_amount, clear_reward,
        clear_reward_amount, quest_desc_loc_id))
BOOST_DESCRIBE_STRUCT(QuestDailyCompleteInformation, (BaseInformation), (reward, amount))
BOOST_DESCRIBE_STRUCT(QuestRepeatInformation, (BaseInformation),
    (clear_type, clear_value, reward_id, reward_amount, quest_repet_desc_id))
BOOST_DESCRIBE_STRUCT(QuestGuideInformation, (BaseInformation),
    (clear_value, goto_type, clear_type, clear_reward, clear_reward_amount, quest_name_loc_id,
        quest_desc_loc_id))
BOOST_DESCRIBE_STRUCT(DailyAttendanceInformation, (BaseInformation), (reward_id, reward_amount))
BOOST_DESCRIBE_STRUCT(NewAttendanceInformation, (BaseInformation), (reward_id, reward_amount))
BOOST_DESCRIBE_STRUCT(GotoInformation, (BaseInformation), (guide_quest_lv, desc_locale_id))
BOOST_DESCRIBE_STRUCT(ContentOpenInformation, (BaseInformation), (guide_quest_lv))
BOOST_DESCRIBE_STRUCT(ShopInformation, (BaseInformation),
    (shop_category, reward_ids, amount, payment, cost_w, cost_d, reset_type, limit, loc_name,
        loc_desc, show, label, bg_name, vip_point, mileage))
BOOST_DESCRIBE_STRUCT(AdsBuffInformation, (BaseInformation),
    (skill_dmg, boss_atk, skill_cooltime, stage_gold, bonus_buff_atk, bonus_buff_def, bonus_buff_hp,
        lv_up_monster_kill, bonus_buff_lv_up_value))
BOOST_DESCRIBE_STRUCT(CharacterListInformation, (BaseInformation),
    (name_loc_id, prefab_name, prefab_weapon, face_card_name, inven_card_name, rarity, job, atk,
        atk_delta, atk_speed, hp, hp_delta, def, def_delta, crit_chance, crit_dmg_per, range,
        sort_order, show, all_s_dice_open_stat_type, all_s_dice_open_value))
BOOST_DESCRIBE_STRUCT(CharacterLvUpInformation, (BaseInformation), (normal, rare, epic, legend))
BOOST_DESCRIBE_STRUCT(CharacterBreakLvInformation, (BaseInformation),
    (char_break_lv, normal, rare, epic, legend, char_break_star))
BOOST_DESCRIBE_STRUCT(
    CharacterStarUpInformation, (BaseInformation), (char_rarity, char_star, char_star_up_delta))
BOOST_DESCRIBE_STRUCT(CharacterSkillInformation, (BaseInformation),
    (name_loc_id, category, desc_loc_id, cool_delay_time, condition, skill_json))
BOOST_DESCRIBE_STRUCT(AccountLvUpInformation, (BaseInformation), (exp_acc_delta))
BOOST_DESCRIBE_STRUCT(CommonStatInformation, (BaseInformation),
    (ref_level, base_stat, stat_lv_up_delta, max_stat_lv, base_gold_cost, gold_delta))

/// Every kind of row, in the order of E::Chart.
using AllRows = boost::mp11::mp_list<LocalizationInformation, GlobalSettingInformation,
    EnemyInformation, CharacterListInformation, CharacterStarUpInformation, StageInformation,
    CommonStatInformation, CharacterSkillInformation, GachaCharInformation, ItemInformation,
    GachaEquipInformation, EquipListInformation, GachaArtiInformation, ArtiListInformation,
    ArtiLvInfoInformation, ArtiLvupProbInformation, CharacterBreakLvInformation,
    CharacterLvUpInformation, DiceAddStatInformation, EquipTypeInfoInformation,
    EquipLvUpInformation, RewardBoxAdvInformation, RewardBoxEquipInformation,
    AccountLvUpInformation, RewardBoxInformation, StageRewardInformation, RewardBoxCharInformation,
    DungeonInformation, GotoInformation, ContentOpenInformation, QuestRepeatInformation,
    QuestDailyInformation, QuestDailyCompleteInformation, AdsBuffInformation,
    DailyAttendanceInformation, QuestGuideInformation, ShopInformation, NewAttendanceInformation,
    StageRankingRewardInformation, PickupGachaListInformation, FigureListInformation>;
