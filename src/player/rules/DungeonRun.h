#pragma once

#include "core/types/S.h"

#include <vector>

namespace Dungeon::Utility {

/// What that many clears of a level give.
std::vector<S::ItemStruct> GetRewards(E::DungeonType type, int level, int clears = 1);
/// Spends a key, counts the clear and grants the level's rewards. Only a win at the player's own
/// level opens the next. Without a key to spend, nothing changes.
void WinRun(E::DungeonType type, int level);

/// The highest level that has been cleared; 0 before the first.
int GetSweepLevel(E::DungeonType type);
/// Whether there is a cleared level and a key to sweep it with.
bool CanSweep(E::DungeonType type);
/// Trades keys for the rewards of the highest cleared level, and gives those; nothing when it
/// cannot be done. It counts no clear.
std::vector<S::ItemStruct> Sweep(E::DungeonType type, int keys);

/// After an advertisement: turns one of the day's charges into a key, or all of them for a player
/// who bought advertisement removal.
void ChargeKeyByAd(E::DungeonType type);

} // namespace Dungeon::Utility
