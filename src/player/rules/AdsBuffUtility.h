#pragma once

#include "data/tables/ShopTables.h"

/// The levels of the advertisement buffs.
namespace AdsBuff::Utility {

/// The row of a buff's or the bonus buff's level; the last row for any level above it.
const AdsBuffInformation& GetLevelInformation(int level);
/// After a buff's level changed: keeps it within the table and takes that level's value.
void SetStat(E::AdsBuffType type);
bool IsMaxLevel(E::AdsBuffType type);

} // namespace AdsBuff::Utility
