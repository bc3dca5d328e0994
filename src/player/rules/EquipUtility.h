#pragma once

#include "core/types/E.h"

/// What equipment levels cost and give.
namespace Equip::Utility {

/// The experience that leads from `level` to the next.
int GetEquipLevelUpValue(int level, E::Rarity rarity);
/// The sum over the levels from `currentLevel` to `destLevel`, both included.
int GetEquipLevelUpSumValue(int currentLevel, int destLevel, E::Rarity rarity);
/// The sum over every level.
int GetEquipLevelUpMaxValue(E::Rarity rarity);
/// The piece's bonus as a fraction: 0.05 is 5 %.
float GetEquipStatValue(int level, E::EquipType equipType, E::Rarity rarity);

} // namespace Equip::Utility
