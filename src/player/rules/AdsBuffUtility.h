#pragma once

#include "data/tables/ShopTables.h"

/// The advertisement buffs: their activation and their levels.
namespace AdsBuff::Utility {

/// The row of a buff's or the bonus buff's level; the last row for any level above it.
const AdsBuffInformation& GetLevelInformation(int level);
/// After a buff's level changed: keeps it within the table and takes that level's value.
void SetStat(E::AdsBuffType type);
bool IsMaxLevel(E::AdsBuffType type);
/// The buff's strength at its level, in percent, whether or not it is running.
float GetLevelValue(E::AdsBuffType type);

/// Starts the buff's time afresh and earns a bonus point. The first activation brings level 1.
void Activate(E::AdsBuffType type);
bool CanLevelUp(E::AdsBuffType type);
/// Spends the kills of one level. False, and no change, unless `CanLevelUp`.
bool LevelUp(E::AdsBuffType type);

bool IsBonusMaxLevel();
/// The activations that the bonus buff's next level takes.
int GetBonusLevelUpCost();
bool CanLevelUpBonus();
bool LevelUpBonus();

} // namespace AdsBuff::Utility
