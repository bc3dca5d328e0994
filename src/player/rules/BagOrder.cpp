/*
 * Sorts positions in the player's equipment list instead of the pieces, so the list itself stays
 * untouched and the result is valid until that list changes.
 */
#include "player/rules/BagOrder.h"

#include "player/PlayerUtil.h"
#include "player/records/PlayerEquipInformation.h"

#include <numeric>

namespace Inventory::Utility {

namespace {

int SortKey(const EquipInformation& piece, SortType sortType)
{
    if (sortType == SortType::Level)
        return piece.level;
    return sortType == SortType::Parts ? static_cast<int>(piece.GetEquipType())
                                       : static_cast<int>(piece.GetRarity());
}

} // namespace

std::vector<int> GetSortedEquipment(SortType sortType)
{
    PlayerEquipInformation& equipment = PlayerUtil::GetPlayerEquip();
    std::vector<int> positions(equipment.equipementList.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::ranges::stable_sort(positions, std::greater{}, [&](int position) {
        const EquipInformation& piece = equipment.GetEquipementInformation(position);
        // Pairs compare the worn flag first, and true is the greater, so a worn piece of level 1
        // precedes an unworn one of level 50. The stable sort keeps ties in list order.
        return std::pair(piece.IsWorn(), SortKey(piece, sortType));
    });
    return positions;
}

} // namespace Inventory::Utility
