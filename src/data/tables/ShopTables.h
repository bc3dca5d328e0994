#pragma once

#include "data/tables/BaseInformation.h"

/// A product, keyed by its id, which also keys the player's purchase counters.
struct ShopInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Shop;

    E::ShopCategory shop_category{};
    std::vector<std::string> reward_ids;
    std::vector<int> amount; ///< One for each reward.
    E::Payment payment{};
    float cost_w = 0; ///< The price shown, in won.
    float cost_d = 0;
    E::ContentsResetTerm reset_type{};
    int limit = 0; ///< Purchases in each period, or 0 for any number.
    std::string loc_name;
    std::string loc_desc;
    int show = 0;                   ///< 1 lists it in the shop.
    std::vector<std::string> label; ///< E::ShopLabelType member names.
    std::string bg_name;
    int vip_point = 0;
    int mileage = 0;
};

/// The advertisement buffs and the bonus buff at one level, keyed by that level from 0.
struct AdsBuffInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Ads_buff;

    float skill_dmg = 0;
    float boss_atk = 0;
    float skill_cooltime = 0;
    float stage_gold = 0;
    float bonus_buff_atk = 0;
    float bonus_buff_def = 0;
    float bonus_buff_hp = 0;
    int lv_up_monster_kill = 0;     ///< Kills that raise a buff to the next level.
    int bonus_buff_lv_up_value = 0; ///< Bonus experience that raises the bonus buff.
};
