/*
 * Declares each enumeration from one list of name and number pairs, which ENUMERATION turns into a
 * type; E::ToString and E::TryParse, as Localization uses them, work on the same member names.
 * Numbers are written out and need not follow the list's order: EquipType runs from helmet at 3
 * down to boots at 0. A value-initialized variable holds number 0 whatever stands first, so an
 * empty DiceRarity is C and not D. The list macros ignore the namespace and stay defined for every
 * includer, so their names must be unique across the program.
 */
#pragma once

#include "core/types/Enumeration.h"

/// The game's shared enumerations. Tables, text keys and sprite names use the members' names and
/// saved records use their numbers, so neither may change, misspellings included.
namespace E {

// clang-format off
// The sprite atlases.
#define E_ATLAS_TYPE(X) X(Growth, 0) X(Lobby, 1) X(UnitCard, 2) X(UnitSlot, 3) X(Hero, 4) \
    X(Goods, 5) X(MainButton, 6) X(Summon, 7) X(Artifact, 8) X(AdsBuff, 9) X(Quest, 10) \
    X(Shop, 11) X(Rank, 12) X(BG, 13) X(Equip, 14) X(Pickup, 15) X(Figure, 16)
// The list is passed by its bare name and expands only when given an X. To add a member, append a
// pair with an unused number, here 17, and end every line of the list but the last with a
// backslash. A none member is no end marker: CurrencyType has none at 33 and three keys after it,
// up to 36. Equal names do not mean equal numbers either: hp is 3 in StatType, 2 in DiceStatType
// and 4 in RedNotiType, so convert between types by name and not by a plain cast.
ENUMERATION(AtlasType, E_ATLAS_TYPE)

// How the account signed in.
#define E_LOGIN_TYPE(X) X(Guest, 0) X(Google, 1)
ENUMERATION(LoginType, E_LOGIN_TYPE)

#define E_ATTRIBUTE(X) X(None, 0)
ENUMERATION(Attribute, E_ATTRIBUTE)

// Decides how an item is granted and shown.
#define E_ITEM_TYPE(X) X(currency, 0) X(box, 1) X(artifact, 2) X(key, 3) X(piece, 4) \
    X(character, 5) X(equipement, 6)
ENUMERATION(ItemType, E_ITEM_TYPE)

// Member names are Item_info ids.
#define E_CURRENCY_TYPE(X) X(gold, 0) X(dia, 1) X(acc_exp, 2) X(gacha_char_ticket, 3) \
    X(summon_rune, 4) X(gacha_equip_normal_ticket, 5) X(gacha_equip_rare_ticket, 6) \
    X(gacha_arti_ticket, 7) X(char_exp, 8) X(char_break_exp, 9) X(dice, 10) X(arti_exp, 11) \
    X(equip_exp, 12) X(box_item_0, 13) X(box_item_1, 14) X(box_item_2, 15) X(box_item_3, 16) \
    X(box_item_4, 17) X(box_item_rare, 18) X(box_item_acc_lv, 19) X(box_equip, 20) \
    X(box_equip_rare, 21) X(box_equip_tanker, 22) X(box_equip_tanker_rare, 23) \
    X(box_equip_fighter, 24) X(box_equip_fighter_rare, 25) X(box_equip_ranged, 26) \
    X(box_equip_ranged_rare, 27) X(box_equip_supporter, 28) X(box_equip_supporter_rare, 29) \
    X(box_char_epic, 30) X(box_char_legend, 31) X(box_quest_1, 32) X(none, 33) \
    X(dungeon_gold_key, 34) X(dungeon_exp_key, 35) X(dungeon_arti_key, 36)
ENUMERATION(CurrencyType, E_CURRENCY_TYPE)

// When a shop product's purchase limit refills.
#define E_CONTENTS_RESET_TERM(X) X(Daily, 0) X(Week, 1) X(Month, 2) X(None, 3)
ENUMERATION(ContentsResetTerm, E_CONTENTS_RESET_TERM)

#define E_SUMMON_TYPE(X) X(Hero, 0) X(Equip_Normal, 1) X(Equip_Rare, 2) X(Arti, 3) X(Pickup, 4)
ENUMERATION(SummonType, E_SUMMON_TYPE)

// The grade of a dice ability. D is the lowest, despite its number.
#define E_DICE_RARITY(X) X(D, 100) X(C, 0) X(B, 1) X(A, 2) X(S, 3) X(SS, 4)
ENUMERATION(DiceRarity, E_DICE_RARITY)

#define E_LANGUAGE(X) X(kor, 0) X(eng, 1) X(None, 2)
ENUMERATION(Language, E_LANGUAGE)

// The kind of actor that a S::StatInfo describes.
#define E_OWNER_TYPE(X) X(Character, 0) X(Enemy, 1) X(Fortress, 2)
ENUMERATION(OwnerType, E_OWNER_TYPE)

#define E_RARITY(X) X(normal, 0) X(rare, 1) X(epic, 2) X(legend, 3)
ENUMERATION(Rarity, E_RARITY)

// Which odds a probability screen lists.
#define E_REWARD_PROBABILITY_TYPE(X) X(Character, 0) X(BoxAdv, 1) X(BoxEquip, 2)
ENUMERATION(RewardProbabilityType, E_REWARD_PROBABILITY_TYPE)

// Object tags for contacts and overlap queries.
#define E_TAG(X) X(Fortress, 0) X(Character, 1) X(Enemy, 2) X(Obstacle, 3)
ENUMERATION(Tag, E_TAG)

// Hero classes.
#define E_JOB(X) X(tanker, 0) X(melee, 1) X(ranged, 2) X(supporter, 3) X(all, 4)
ENUMERATION(Job, E_JOB)

// Navigation targets. The three dungeon places are their DungeonType plus 3.
#define E_ITEM_GO_TO_PLACE(X) X(shop_package, 0) X(shop_daily_week, 1) X(shop_currency, 2) \
    X(dungeon_gold, 3) X(dungeon_exp, 4) X(dungeon_arti, 5) X(dungeon, 6) X(common_stat, 7) \
    X(ads_buff, 8) X(hero, 9) X(goto_good_morning, 10) X(goto_play_min, 11) \
    X(goto_monster_kill, 12) X(goto_stage_clear, 13) X(gacha_char, 14) X(gacha_equip, 15) \
    X(gacha_arti, 16) X(inventory, 17) X(goto_guide_stage_clear, 18) X(party, 19) X(profile, 20) \
    X(ranking, 21) X(daily_attendance, 22) X(quest_daily, 23) X(deal_graph, 24) \
    X(goto_summon_boss, 25) X(goto_stage, 26) X(daily_reward, 27) X(adv_box, 28) X(none, 29) \
    X(new_attendance, 30)
ENUMERATION(ItemGoToPlace, E_ITEM_GO_TO_PLACE)

// Equipment slots, declared from head to foot.
#define E_EQUIP_TYPE(X) X(helmet, 3) X(armor, 2) X(glove, 1) X(boots, 0)
ENUMERATION(EquipType, E_EQUIP_TYPE)

// Buffs and debuffs.
#define E_BUFF_TYPE(X) X(Barrior, 0) X(Inc_Attack, 1) X(Dec_Attack, 2) X(Inc_AttackSpeed, 3) \
    X(Dec_AttackSpeed, 4) X(Inc_Critical_Chance, 5) X(Dec_Critical_Chance, 6) \
    X(Inc_Critical_Damage, 7) X(Dec_Critical_Damage, 8) X(Inc_MoveSpeed, 9) X(Dec_MoveSpeed, 10) \
    X(Ignore_Damage, 11) X(Inc_Defence, 12) X(Dec_Defence, 13) X(Inc_Damage, 14) \
    X(Dec_Damage, 15) X(Stun, 16) X(DotDamage, 17) X(Holding, 18) X(Freeze, 19) X(CoolDown, 20) \
    X(Marin_Marking, 21) X(UnDead, 22)
ENUMERATION(BuffType, E_BUFF_TYPE)

#define E_STAT_TYPE(X) X(atk, 0) X(atk_speed, 1) X(atk_range, 2) X(hp, 3) X(def, 4) \
    X(crit_chance, 5) X(crit_dmg, 6)
ENUMERATION(StatType, E_STAT_TYPE)

// What a dice ability raises.
#define E_DICE_STAT_TYPE(X) X(atk, 0) X(def, 1) X(hp, 2) X(crit_chance, 3) X(crit_dmg, 4) \
    X(enhanced_dmg, 5) X(skill_dmg, 6) X(boss_dmg, 7)
ENUMERATION(DiceStatType, E_DICE_STAT_TYPE)

// What an advertisement box can give.
#define E_ADV_BOX_REWARD_TYPE(X) X(none, 0) X(gold_package, 1) X(char_exp_package, 2) \
    X(gacha_arti_ticket, 3) X(gacha_char_ticket, 4) X(gacha_equip_normal_ticket, 5) \
    X(gacha_equip_rare_ticket, 6) X(dungeon_gold_key, 7) X(dungeon_exp_key, 8) \
    X(dungeon_arti_key, 9) X(dice, 10)
ENUMERATION(AdvBoxRewardType, E_ADV_BOX_REWARD_TYPE)

#define E_BOX_TYPE(X) X(adv, 0) X(equip, 1) X(acc_lv, 2) X(character, 3)
ENUMERATION(BoxType, E_BOX_TYPE)

#define E_SKILL_CATEGORY(X) X(active, 0) X(passive, 1) X(enhance, 2)
ENUMERATION(SkillCategory, E_SKILL_CATEGORY)

#define E_TARGET_TYPE(X) X(ally_hp_top, 0) X(ally_all, 1) X(enemy_all, 2)
ENUMERATION(TargetType, E_TARGET_TYPE)

#define E_DUNGEON_TYPE(X) X(Gold, 0) X(Char_Exp, 1) X(Artifact, 2)
ENUMERATION(DungeonType, E_DUNGEON_TYPE)

// Everything that can carry a red dot.
#define E_RED_NOTI_TYPE(X) X(None, 0) X(atk, 1) X(atk_speed, 2) X(atk_range, 3) X(hp, 4) \
    X(def, 5) X(crit_chance, 6) X(crit_dmg, 7) X(CharacterGradeUp, 8) X(CharacterLevelUp, 9) \
    X(CharacterOrganization, 10) X(ArtiLevelUp, 11) X(ArtiSummonOne, 12) \
    X(ArtiSummonMultiple, 13) X(HeroSummon1, 14) X(HeroSummon10, 15) X(HeroSummon30, 16) \
    X(EquipmenetSummonNormal1, 17) X(EquipmenetSummonNormal10, 18) \
    X(EquipmenetSummonNormal30, 19) X(EquipmenetSummonRare1, 20) X(EquipmenetSummonRare10, 21) \
    X(EquipmenetSummonRare30, 22) X(Inventory_Spoil, 23) X(Inventory_Hero_Piece, 24) \
    X(GoldDungeon, 25) X(CharExpDungeon, 26) X(ArtiDungeon, 27) X(DailyQuest, 28) \
    X(RepeatQuest, 29) X(AdsBuff, 30) X(atk_10, 31) X(atk_speed_10, 32) X(atk_range_10, 33) \
    X(hp_10, 34) X(def_10, 35) X(crit_chance_10, 36) X(crit_dmg_10, 37) X(atk_30, 38) \
    X(atk_speed_30, 39) X(atk_range_30, 40) X(hp_30, 41) X(def_30, 42) X(crit_chance_30, 43) \
    X(crit_dmg_30, 44) X(Post, 45) X(DailyAttendance, 46) X(Equip_LevelUp, 47) \
    X(Equip_helmet, 48) X(Equip_armor, 49) X(Equip_glove, 50) X(Equip_boots, 51) \
    X(CharacterBreakUp, 52) X(Daily_Week_Free, 53) X(Currency_Free, 54) X(HeroEquip, 55) \
    X(StageRankingReward, 56) X(NewPickup, 57) X(Figure_Stage, 58) X(Figure_Growth, 59) \
    X(Figrue_Dungeon, 60)
ENUMERATION(RedNotiType, E_RED_NOTI_TYPE)

#define E_QUEST_TYPE(X) X(Daily, 0) X(Repeat, 1) X(Guide, 2)
ENUMERATION(QuestType, E_QUEST_TYPE)

// The actions that quests count.
#define E_QUEST_CLEAR_TYPE(X) X(monster_kill, 0) X(common_stat_up, 1) X(common_stat_atk_up, 2) \
    X(common_stat_def_up, 3) X(common_stat_hp_up, 4) X(dungeon_gold_clear, 5) \
    X(dungeon_exp_clear, 6) X(dungeon_arti_clear, 7) X(char_lv_up, 8) X(char_star_up, 9) \
    X(stage_clear, 10) X(reward_box_adv_open, 11) X(gacha_char, 12) X(gacha_equip, 13) \
    X(gacha_arti, 14) X(good_morning, 15) X(play_min, 16) X(deal_graph, 17) X(change_nick, 18) \
    X(summon_boss, 19) X(char_register_1, 20) X(char_register_2, 21) X(char_lv_up_1, 22) \
    X(char_lv_up_2, 23) X(char_lv_up_3, 24) X(char_star_up_1, 25) X(char_star_up_2, 26) \
    X(check_skill, 27) X(char_lv_up_accum, 28) X(dungeon_gold_clear_stage, 29) \
    X(dungeon_exp_clear_stage, 30) X(dungeon_arti_clear_stage, 31) X(check_ranking, 32) \
    X(ads_buff_active, 33) X(open_box, 34) X(check_daily_attendance, 35) \
    X(check_quest_daily, 36) X(use_auto_register, 37) X(fill_slot_5, 38) X(fill_slot_6, 39) \
    X(common_stat_accum, 40) X(char_star_up_accum, 41) X(equip_wear, 42) X(equip_lv_up, 43) \
    X(char_dice, 44) X(guide_stage_clear, 45) X(None, 46)
ENUMERATION(QuestClearType, E_QUEST_CLEAR_TYPE)

// A zeroed state is none of these.
#define E_QUEST_STATE(X) X(UnComplete, 2) X(Reward, 3) X(Clear, 1)
ENUMERATION(QuestState, E_QUEST_STATE)

#define E_ADS_BUFF_TYPE(X) X(SkillDamage, 0) X(BossDamage, 1) X(SkillCoolDown, 2) \
    X(StageGold, 3)
ENUMERATION(AdsBuffType, E_ADS_BUFF_TYPE)

#define E_SHOP_CATEGORY(X) X(currency, 0) X(package, 1) X(daily_week, 2)
ENUMERATION(ShopCategory, E_SHOP_CATEGORY)

#define E_PAYMENT(X) X(iap, 0) X(free, 1)
ENUMERATION(Payment, E_PAYMENT)

#define E_SHOP_LABEL_TYPE(X) X(free, 0) X(hot, 1) X(valuable_5, 2) X(valuable_10, 3) X(none, 4) \
    X(valuable_2, 5) X(valuable_15, 6) X(sale, 7)
ENUMERATION(ShopLabelType, E_SHOP_LABEL_TYPE)

// Contents that open with the guide quest level; member names are Content_open keys.
#define E_LOCK_TYPE(X) X(common_stat, 0) X(mail, 1) X(hero, 2) X(deal_graph, 3) X(gacha, 4) \
    X(shop, 5) X(char_slot_4, 6) X(profile, 7) X(dungeon, 8) X(ranking, 9) X(ads_buff, 10) \
    X(inventory, 11) X(daily_attendance, 12) X(quest, 13) X(char_slot_5, 14) X(dungeon_exp, 15) \
    X(dungeon_arti, 16) X(gacha_arti, 17) X(char_slot_6, 18) X(gacha_equip, 19) \
    X(equip_wear, 20) X(dice, 21) X(none, 22) X(new_attendance, 23) X(figure, 24)
ENUMERATION(LockType, E_LOCK_TYPE)

// What the tutorial can point at.
#define E_TUTORIAL_NAVIGATION_TYPE(X) X(GuideQuest, 0) X(stat_atk_up, 1) X(stat_def_up, 2) \
    X(stat_hp_up, 3) X(summon_boss, 4) X(char_register_1, 5) X(char_register_2, 6) \
    X(char_lv_up_2, 7) X(char_lv_up_1, 8) X(deal_graph, 9) X(char_star_up_1, 10) \
    X(char_star_up_2, 11) X(check_skill_1, 12) X(gacha_char_10, 13) X(auto_register, 14) \
    X(char_lv_up_4, 15) X(char_lv_up, 16) X(profile, 17) X(nickname, 18) X(Menu, 19) \
    X(Ranking, 20) X(ads_buff, 21) X(ads_buff_slot_1, 22) X(ads_buff_slot_2, 23) \
    X(ads_buff_slot_3, 24) X(ads_buff_slot_4, 25) X(daily_attendance, 26) X(quest, 27) \
    X(equip_normal_10, 28) X(equip_wear, 29) X(can_equip_level_up, 30) X(equip_slot, 31) \
    X(most_combat_power, 32) X(dice, 33) X(organization, 34) X(preset_save, 35) X(None, 36) \
    X(char_lv_up_3, 37)
ENUMERATION(TutorialNavigationType, E_TUTORIAL_NAVIGATION_TYPE)

// Game logs sent to the server, by member name.
#define E_LOG_TYPE(X) X(FirstOpen, 0) X(CutSceneSkip, 1) X(StageStart, 2) X(StageClear, 3) \
    X(GuideClear, 4) X(BossFail, 5) X(StageClearGuideQuest, 6) X(GuideClear9, 7) \
    X(PackagePopup, 8)
ENUMERATION(LogType, E_LOG_TYPE)

// The look of the fortress's health bar.
#define E_FORTRESS_STATE(X) X(Normal, 0) X(Undead, 1)
ENUMERATION(FortressState, E_FORTRESS_STATE)

// What unlocks a figure and its stars.
#define E_FIGURE_OPEN_TYPE(X) X(stage_clear, 0) X(dungeon_gold_clear, 1) \
    X(dungeon_gold_key_use, 2) X(dungeon_gold_ads, 3) X(dungeon_exp_clear, 4) \
    X(dungeon_exp_key_use, 5) X(dungeon_exp_ads, 6) X(dungeon_arti_clear, 7) \
    X(dungeon_arti_key_use, 8) X(dungeon_arti_ads, 9) X(summon_char, 10) X(char_star_up, 11) \
    X(normal_char_lv_up, 12) X(normal_char_star_up, 13) X(rare_char_lv_up, 14) \
    X(rare_char_star_up, 15) X(epic_char_lv_up, 16) X(epic_char_star_up, 17) \
    X(common_stat_def_up, 18) X(common_stat_hp_up, 19)
ENUMERATION(FigureOpenType, E_FIGURE_OPEN_TYPE)

// What holding a figure gives.
#define E_FIGURE_EFFECT_TYPE(X) X(char_atk, 0) X(char_def, 1) X(char_hp, 2) \
    X(char_crit_chance, 3) X(char_crit_dmg, 4) X(legend_atk, 5) X(legend_def, 6) X(legend_hp, 7) \
    X(legend_crit_chance, 8) X(legend_crit_dmg, 9) X(get_gold, 10) X(boss_dmg, 11) \
    X(skill_dmg, 12)
ENUMERATION(FigureEffectType, E_FIGURE_EFFECT_TYPE)

#define E_FIGURE_TAB_TYPE(X) X(Stage, 0) X(Growth, 1) X(Dungeon, 2)
ENUMERATION(FigureTabType, E_FIGURE_TAB_TYPE)
// clang-format on

} // namespace E
