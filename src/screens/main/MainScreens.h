#pragma once

/// Adds the stage scene's own screens: the quest banner, the side buttons, the player bar and the
/// bottom menu.
void CreateMainScreens();
