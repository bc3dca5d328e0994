#pragma once

#include "data/tables/BaseInformation.h"

/// A hero, keyed by its id.
struct CharacterListInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Char_list;

    std::string name_loc_id;
    std::string prefab_name;   ///< Its actor template.
    std::string prefab_weapon; ///< The projectile template of its normal attack.
    std::string face_card_name;
    std::string inven_card_name;
    E::Rarity rarity{};
    E::Job job{};
    BigInt atk;
    float atk_delta = 0;
    float atk_speed = 0;
    BigInt hp;
    float hp_delta = 0;
    BigInt def;
    float def_delta = 0;
    float crit_chance = 0;
    float crit_dmg_per = 0;
    float range = 0;
    int sort_order = 0;
    int show = 0;                            ///< 1 once the hero is released.
    E::StatType all_s_dice_open_stat_type{}; ///< The bonus for having only S and SS dice abilities.
    float all_s_dice_open_value = 0;
};

/// The hero experience that leads from a level to the next, keyed by that level.
struct CharacterLvUpInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Char_lv_up;

    int normal = 0;
    int rare = 0;
    int epic = 0;
    int legend = 0;
};

/// A break level, keyed by that level, and the break experience that leads to the next.
struct CharacterBreakLvInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Char_break_lv;

    int char_break_lv = 0; ///< The highest hero level that it allows.
    int normal = 0;
    int rare = 0;
    int epic = 0;
    int legend = 0;
    int char_break_star = 0; ///< Stars needed to break further.
};

/// The hero copies that a star costs. A rarity's last row holds its highest star.
struct CharacterStarUpInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Char_star_up;

    E::Rarity char_rarity{};
    int char_star = 0;
    int char_star_up_delta = 0;
};

/// A skill, keyed by its id.
struct CharacterSkillInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Character_skill;

    std::string name_loc_id;
    E::SkillCategory category{};
    std::string desc_loc_id;
    float cool_delay_time = 0; ///< Seconds.
    float condition = 0;    ///< An active skill's cool-down basis, an enhance skill's attack count.
    std::string skill_json; ///< Its parameters, as the text of a JSON object.
};

namespace CharacterLvUpData {

/// The cost of leaving the level; 0 for a level of 0 or less.
int GetLvUpValue(int level, E::Rarity rarity);

} // namespace CharacterLvUpData

namespace CharacterStarUpData {

/// The copies that the star after `grade` costs; 0 at the highest star.
int GetStarUpDelta(E::Rarity rarity, int grade);
int GetMaxGrade(E::Rarity rarity);

} // namespace CharacterStarUpData
