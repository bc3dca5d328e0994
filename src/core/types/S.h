#pragma once

#include "core/types/E.h"
#include "engine/base/BigInt.h"

#include <string>
#include <vector>

/// The game's shared value types.
namespace S {

/// One item to grant, to pay or to show.
struct ItemStruct {
    E::ItemType type{};
    std::string value; ///< An Item_info id, an artifact id or a hero id.
    BigInt amount;
    E::Rarity rarity{}; ///< Chooses the frame and background of its tile.

    bool operator==(const ItemStruct&) const = default;
};

/// The stats of one combat actor, copied whole into every hit.
struct StatInfo {
    E::OwnerType ownerType{};
    BigInt hp;
    BigInt max_hp;
    BigInt recovery;
    BigInt attack;
    float attack_mul = 0;
    float attack_per = 0;
    BigInt defence;
    float critical_chance = 0; ///< 0 to 100.
    float critical_damage = 0; ///< Percent of attack.
    float enhance_additive_damage = 0;
    float skill_additive_damage = 0;
    float boss_additive_damage = 0;
};

/// One row of the stage ranking. The three preset lists run in parallel.
struct RankingStruct {
    int rank = 0;
    std::string nick_name;
    std::string portrait_character_index;
    int playable_stage = 0;
    int grade_account = 0;
    int acc_level = 0;
    std::vector<std::string> preset_character_index_array;
    std::vector<int> preset_character_grade_array;
    std::vector<int> preset_character_level_array;
};

} // namespace S
