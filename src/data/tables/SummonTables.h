#pragma once

#include "data/tables/BaseInformation.h"

/// The weights of the four rarities in a summon, in parts of 10000.
struct BaseProbability : BaseInformation {
    int normal_prob = 0;
    int rare_prob = 0;
    int epic_prob = 0;
    int legend_prob = 0;
};

/// A hero summon level, keyed by that level.
struct GachaCharInformation : BaseProbability {
    static constexpr auto chart = E::Chart::Gacha_char;

    float pickup_prob = 0;
    int gacha_char_lv = 0;
    std::string next_lv_locale;
    int gacha_char_lvup_value = 0; ///< Summons needed to leave the level, or 0 at the top.
    E::CurrencyType mileage_reward{};
    int mileage_reward_value = 0;
};

/// An equipment summon, keyed "normal" or "rare".
struct GachaEquipInformation : BaseProbability {
    static constexpr auto chart = E::Chart::Gacha_equip;

    int mileage_point = 0;
    int mileage_max = 0; ///< Summons that fill the gauge.
    E::CurrencyType mileage_reward{};
    int mileage_reward_value = 0;
};

/// An artifact summon level, keyed by that level.
struct GachaArtiInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Gacha_arti;

    E::Rarity arti_rarity{};
    int need_ticket = 0;
    int gacha_lvup_value = 0; ///< Total level of that rarity's artifacts that raises the level.
};

/// A banner, current from 00:00 of its start date to 00:00 of its end date. The last row stands in
/// while none is current.
struct PickupGachaListInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Pickup_gacha_list;

    std::string pickup_start_date; ///< Year/month/day.
    std::string pickup_end_date;
    std::string pickup_char_id;              ///< The hero's item id.
    std::vector<int> ceiling_reward_numbers; ///< Summon counts that earn a reward, ascending.
    std::string ceiling_reward_id;
    std::vector<int> ceiling_reward_amount;
    int ceiling_reward_max = 0;
};

/// A box with fixed contents, keyed by its item id.
struct RewardBoxInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Reward_box;

    std::vector<std::string> item_ids;
    std::vector<int> amounts;
};

/// An advertisement box, keyed by its item id: ten amounts, then their weights in parts of 10000.
struct RewardBoxAdvInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Reward_box_adv;

    int gold_package = 0; ///< Minutes of offline income, as is the next.
    int char_exp_package = 0;
    int gacha_char_ticket_amount = 0;
    int gacha_arti_ticket_amount = 0;
    int gacha_equip_ticket_normal_amout = 0;
    int gacha_equip_ticket_rare_amout = 0;
    int dungeon_gold_key = 0;
    int dungeon_charexp_key = 0;
    int dungeon_arti_key = 0;
    int dice_amount = 0;
    int gold_prob = 0;
    int char_exp_prob = 0;
    int gacha_ticket_prob = 0;
    int gacha_arti_ticket_prob = 0;
    int gacha_equip_ticket_normal_prob = 0;
    int gacha_equip_ticket_rare_prob = 0;
    int dungeon_gold_key_prob = 0;
    int dungeon_charexp_key_prob = 0;
    int dungeon_arti_key_prob = 0;
    int dice_prob = 0;
};

/// An equipment box, keyed by its item id.
struct RewardBoxEquipInformation : BaseProbability {
    static constexpr auto chart = E::Chart::Reward_box_equip;

    E::Job job{};
};

/// A hero box, keyed by its item id.
struct RewardBoxCharInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Reward_box_char;

    std::vector<std::string> include_char; ///< Hero ids.
};
