#pragma once

#include <string>
#include <vector>

/// One line for each widget that is drawn over a popup that fills the screen and yet belongs to
/// the battle, to a fixed screen of the scene, or to a popup that was open below it. A popup opened
/// after it lies over it, whoever opened it. The bottom menu and the player bar frame every window,
/// and the curtain and the notices lie over everything by design.
/// This half of `audit` knows the game's popups; `ui::Audit` is the half that the engine can tell.
std::vector<std::string> FindWidgetsOverFullScreen();
