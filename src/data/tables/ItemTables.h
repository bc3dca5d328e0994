#pragma once

#include "data/tables/BaseInformation.h"

/// Anything that can be granted or paid, keyed by its item id. A hero's item is "character_" and
/// the hero id.
struct ItemInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Item_info;

    std::string item_name_locale_id;
    std::string item_desc_locale_id;
    E::ItemType item_type{};
    E::Rarity item_rarity{};
    std::string icon_name;
    int sort_order = 0;
    int droppable = 0; ///< For a hero, 0 puts it in the summon pool.
};

/// A kind of equipment, keyed by its id.
struct EquipListInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Equip_list;

    E::Job job{};
    E::EquipType type{};
    E::Rarity rarity{};
    E::StatType stat_type{}; ///< For reference only: Equip_type_info decides the stat.
    int exp_value = 0;       ///< Base experience that it gives as material.
    std::string icon_name;
    std::string name_text_id;
};

/// What an equipment slot gives, in percent, keyed by the E::EquipType member's name: the value at
/// level 1 and the growth for each level above.
struct EquipTypeInfoInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Equip_type_info;

    E::StatType stat{};
    float normal_value = 0;
    float rare_value = 0;
    float epic_value = 0;
    float legend_value = 0;
    float normal_delta = 0;
    float rare_delta = 0;
    float epic_delta = 0;
    float legend_delta = 0;
};

/// The experience that equipment needs at a level, keyed by that level.
struct EquipLvUpInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Equip_lv_up;

    int rarity_normal = 0;
    int rarity_rare = 0;
    int rarity_epic = 0;
    int rarity_legend = 0;
};

/// An artifact, keyed by its id. Its bonus is stat_value + stat_delta × level.
struct ArtiListInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Arti_list;

    E::Rarity rarity{};
    E::StatType stat_type{};
    float stat_value = 0;
    float stat_delta = 0;
    E::Job job{};
    std::string name_text_loc;
};

/// A summary of artifact levels for designers. No rule reads it.
struct ArtiLvInfoInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Arti_lv_info;

    E::Rarity arti_rarity{};
    std::vector<int> lv_group_value;
    std::vector<int> lv_group_need;
    int max_lv = 0;
    int decom_value = 0;
};

/// A band of artifact levels. One rarity's bands ascend and do not overlap.
struct ArtiLvupProbInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Arti_lvup_prob;

    int min_lv = 0;
    int max_lv = 0;
    E::Rarity arti_rarity{};
    int lvup_prob = 0; ///< In parts of 10000.
    int lvup_need = 0; ///< Copies that one attempt spends.
};

/// An ability that a roll of the dice can give.
struct DiceAddStatInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Dice_add_stat;

    E::DiceRarity rarity{};
    E::DiceStatType stat{};
    float min_stat = 0;
    float max_stat = 0;
    float prob = 0; ///< In parts of 10000.
};

/// A collectible figure, keyed by its id. Effects and chances are in percent.
struct FigureListInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Figure_list;

    E::FigureOpenType open_type{};
    E::FigureTabType tab_type{};
    int open_value = 0;
    std::string icon;
    E::FigureEffectType effect_type{};
    float base_stat = 0;
    std::vector<int> star_up_value; ///< The condition for each star, from the first.
    float star_1_stat = 0;
    float star_2_stat = 0;
    float star_3_stat = 0;
    float star_4_stat = 0;
    float star_5_stat = 0;
    int open_need_coin = 0;
    std::vector<int> star_up_need_coin;
    std::vector<float> star_up_prob;
    int enhance_need_coin = 0;
    std::vector<float> enhance_value; ///< Lowest and highest effect that an enhancement draws.
    std::string title_locale;
};

namespace ArtiLvupProbData {

/// The band that holds the level; for a level of 0 or less, the rarity's first band.
const ArtiLvupProbInformation& GetArtiLvUpProbInformation(int level, E::Rarity rarity);
bool IsMax(int level, E::Rarity rarity);
int GetNeedValue(int level, E::Rarity rarity);

} // namespace ArtiLvupProbData
