#pragma once

#include "core/types/E.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

/// What the dungeon menus have in common.
namespace DungeonParts {

ui::Text Name(E::DungeonType type);
/// The dungeon's picture, with its boss at the right, and `caption` over the rest.
ui::Node Banner(E::DungeonType type, float height, ui::Node caption);
ui::Node KeyIcon(E::DungeonType type, float side);
/// The keys held, over a day's keys.
std::string KeyAmount(E::DungeonType type);

/// A captioned well, with the row that `ShowRewards` fills.
ui::Node RewardWell(ui::Text caption, ui::Field<ui::Widget>& rewardContents);
/// Shows what one clear of the level gives.
void ShowRewards(ui::Widget& rewardContents, E::DungeonType type, int level);

} // namespace DungeonParts
