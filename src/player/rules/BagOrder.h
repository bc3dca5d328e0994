#pragma once

#include <vector>

/// The order in which the bag lists equipment.
namespace Inventory::Utility {

enum class SortType { Rarity, Level, Parts };
/// The positions of the player's equipment: worn pieces first, then from the highest down, and
/// equal ones as they were obtained.
std::vector<int> GetSortedEquipment(SortType sortType);

} // namespace Inventory::Utility
