#pragma once

#include "core/types/E.h"
#include "engine/base/BigInt.h"

/// The stats that gold buys for all heroes at once.
namespace CommonGrowth::Utility {

/// A stat's value as the screens write it: "1.23A", "0.85" or "12.50%".
std::string ToUnit(E::StatType statType, float value);
/// Whether the stat is below its top level and the gold held pays for that many levels.
bool CanLevelUp(E::StatType statType, int levels);

/// Where a stat stands, and what its next step costs.
struct Offer {
    int level = 0;
    BigInt cost; ///< Gold. A step that would pass the top level stops and is priced there.
    bool isMax = false;
    bool allowed = false;
};

Offer LevelUpOffer(E::StatType statType, int levels);
/// Pays, raises the stat and counts the step. One that is not allowed gives false and changes
/// nothing.
bool LevelUp(E::StatType statType, int levels);

} // namespace CommonGrowth::Utility
