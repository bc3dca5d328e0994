#pragma once

#include <string>
#include <vector>

/// One line when the stage's boss, standing at the fortress, is drawn largely under a screen over
/// the field (the stage's header, the player bar, the side buttons or a sheet) or beyond the
/// canvas. A screen that fills the window hides the field on purpose, and a boss still walking in
/// may be cut by the edge or pass under the header.
std::vector<std::string> FindHiddenBoss();
