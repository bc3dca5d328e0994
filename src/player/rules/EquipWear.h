#pragma once

#include "core/types/E.h"

#include <optional>
#include <string>
#include <vector>

/// Who wears what. A piece is named by its position in the equipment record.
namespace Equip::Utility {

inline constexpr int NoPiece = -1;
/// A hero has one slot for each `E::EquipType`, numbered by its value.
inline constexpr int SlotCount = 4;

enum class SortType { Grade, Level };

int FindWorn(const std::string& heroId, E::EquipType type);
bool WearsAny(const std::string& heroId);
/// The pieces of that type and the hero's job that no other hero wears.
std::vector<int> GetWearable(const std::string& heroId, E::EquipType type);
/// The worn piece first, then the best by rarity or by level.
void SortPieces(std::vector<int>& positions, SortType sortType);

/// Takes the place of the piece in that slot, and counts for the guide quest.
void Wear(const std::string& heroId, int position);
void Release(int position);
void ReleaseAll(const std::string& heroId);
/// Puts the strongest piece in each slot of an owned hero.
void WearBest(const std::string& heroId);
/// Whether `WearBest` would fill a slot, or put another kind of piece in one.
bool CanWearBetter(const std::string& heroId);
/// A slot's red dot: the hero is in the party, and a stronger piece lies spare.
bool HasUpgradeNotice(const std::string& heroId, E::EquipType type);

/// Where the guide's hand points: the first slot for which a piece lies spare.
std::optional<E::EquipType> FindSlotToWear(const std::string& heroId);
/// The first slot whose piece can gain a level, or else the first for which a spare one can.
std::optional<E::EquipType> FindSlotToLevel(const std::string& heroId);

} // namespace Equip::Utility
