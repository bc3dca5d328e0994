#pragma once

#include "core/types/S.h"

#include <optional>
#include <vector>

/// The boxes that the player holds, and opening them.
namespace Inventory::Utility {

E::BoxType GetBoxType(std::string_view boxIndex);
int GetBoxCount(const std::string& boxIndex);
/// How many of the boxes held one batch can open.
int GetMaxOpenCount(const std::string& boxIndex);
/// The ids of the known boxes that the player holds, in the item table's `sort_order`.
std::vector<std::string> GetOwnedBoxes();

/// Opens `count` boxes in one step: draws, pays, grants and counts the quests. Gives what came out,
/// with goods summed by their listed id and an entry for each hero or piece of equipment. Gives
/// nothing, and changes nothing, when the player has fewer boxes or the tables cannot fill one.
std::optional<std::vector<S::ItemStruct>> OpenBoxes(const std::string& boxIndex, int count);

} // namespace Inventory::Utility
