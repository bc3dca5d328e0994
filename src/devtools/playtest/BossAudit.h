#pragma once

#include <string>
#include <vector>

/// One line when the stage's boss, in view of the player, stands largely under a screen drawn over
/// the field: the stage's header, the player bar, the side buttons or a sheet. A screen that fills
/// the window hides the field on purpose, and a boss still walking in may be cut by the edge.
std::vector<std::string> FindHiddenBoss();
