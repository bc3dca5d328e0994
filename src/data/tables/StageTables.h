#pragma once

#include "data/tables/BaseInformation.h"

#include <array>
#include <map>

/// An enemy or boss, keyed by its id. At level n a stat is base + base × (n - 1) × delta.
struct EnemyInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Enemy_list;

    std::string name_loc_id;
    std::string prefab_name; ///< Its actor template.
    BigInt atk;
    float atk_delta = 0;
    BigInt hp;
    float hp_delta = 0;
    BigInt def;
    float def_delta = 0;
    float atk_range = 0;
    float atk_speed = 0;
    float move_speed = 0;
    float critical_chance = 0;
    float critical_damage_per = 0;
};

/// A stage, keyed by its number.
struct StageInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Stage;

    std::vector<int> wave_1_enemy_id; ///< A wave whose first id is 0 is absent.
    std::vector<int> wave_2_enemy_id;
    std::vector<int> wave_3_enemy_id;
    std::vector<int> wave_4_enemy_id;
    std::vector<int> wave_5_enemy_id;
    std::vector<int> wave_6_enemy_id;
    std::string boss_id;
    int boss_lv = 0;
    int enemy_lv = 0;
    float regen_time = 0; ///< Its whole part: enemies that each wave spawns in one pass.
    float regen_term = 0; ///< Seconds between two passes.
    int clear_value = 0;  ///< Kills that open the boss fight.
    float boss_time = 0;  ///< Seconds.
    std::vector<int> difficulty_balance_boss; ///< Health and attack bonus, in percent.
    std::vector<int> difficulty_balance_enemy;
    std::string bg_name;
    std::string bgm;
};

/// What a kill can drop on a stage, keyed by the stage number. Chances are in percent.
struct StageRewardInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Stage_reward;

    int gold_amount = 0;
    float gold_prob = 0;
    int char_exp = 0;
    float char_exp_prob = 0;
    std::string box_1_id;
    int box_1_amount = 0;
    float box_1_prob = 0;
    std::string box_2_id;
    int box_2_amount = 0;
    float box_2_prob = 0;
    int gacha_arti_ticket_amount = 0;
    float gacha_arti_ticket_prob = 0;
    int dice_amount = 0;
    float dice_prob = 0;
    int acc_exp_amount = 0;
    float acc_exp_prob = 0;
    int equip_exp_amount = 0;
    float equip_exp_prob = 0;
};

/// A dungeon level, keyed by the level plus 1000 (gold), 2000 (hero experience) or 3000
/// (artifacts).
struct DungeonInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Dungeon;

    std::string dungeon_boss_id;
    std::vector<std::string> reward_type; ///< Item ids.
    std::vector<BigInt> reward_value;     ///< One amount for each item.
    int ads_cooltime = 0;
    int enter_cooltime = 0;
    int ads_enter = 0;
    int boss_lv = 0;
    std::vector<int> difficulty_balance_boss; ///< Health and attack bonus, in percent.
};

/// The daily ranking reward for a band of stages. Bands ascend.
struct StageRankingRewardInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Stage_ranking_reward;

    int stage_min = 0;
    int stage_max = 0;
    std::string reward_id;
    int reward_value = 0;
};

namespace StageData {

/// The enemy ids of each wave that the stage has, by wave number.
std::map<int, std::vector<std::string>> GetWaves(std::string_view index);
const std::string& GetMaxStageIndex();

} // namespace StageData

struct ItemInformation;

namespace StageRewardData {

struct Drop {
    const ItemInformation* item = nullptr; ///< Never null.
    BigInt amount;
    float chance = 0; ///< Percent.
};

/// Gold, hero experience, the two boxes, artifact tickets, dice, account experience and equipment
/// experience, in that order and whatever their chances.
std::array<Drop, 8> GetRewardItemInformation(const StageRewardInformation& information);

} // namespace StageRewardData
