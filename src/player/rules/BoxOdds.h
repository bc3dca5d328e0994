#pragma once

#include "core/types/E.h"

#include <string>
#include <vector>

/// The tables of odds that a box's details show. What cannot be drawn is not listed.
namespace ItemDetail::Utility {

struct BoxChance {
    std::string id; ///< In Char_list, Item_info or Equip_list, by the kind of box.
    float percent = 0;
    int amount = 0; ///< Only a supply box has amounts.
};

/// The kind of table that an item has; none unless it is a box with odds.
std::optional<E::RewardProbabilityType> GetOddsType(std::string_view itemKey);

/// The released heroes of that rarity whose `sort_order` is 0. The tables keep these the same as
/// the heroes that the box can give.
std::vector<BoxChance> GetHeroBoxOdds(E::Rarity rarity);
std::vector<BoxChance> GetAdvBoxOdds(const std::string& boxIndex);
/// From normal up.
std::vector<BoxChance> GetEquipBoxOdds(const std::string& boxIndex);

} // namespace ItemDetail::Utility
