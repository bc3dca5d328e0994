#pragma once

#include "core/types/S.h"

#include <vector>

namespace Dungeon::Utility {

/// What that many clears of a level give.
std::vector<S::ItemStruct> GetRewards(E::DungeonType type, int level, int clears = 1);
/// Spends a key, counts the clear and grants the level's rewards. Only a win at the player's own
/// level opens the next. Without a key to spend, nothing changes.
void WinRun(E::DungeonType type, int level);

} // namespace Dungeon::Utility
