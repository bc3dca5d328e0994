#pragma once

#include "core/types/E.h"

/// The stats that gold buys for all heroes at once.
namespace CommonGrowth::Utility {

/// A stat's value as the screens write it: "1.23A", "0.85" or "12.50%".
std::string ToUnit(E::StatType statType, float value);
/// Whether the stat is below its top level and the gold held pays for that many levels.
bool CanLevelUp(E::StatType statType, int levels);

} // namespace CommonGrowth::Utility
