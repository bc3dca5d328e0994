#pragma once

namespace Cheats {

/// From now on the stage battle opens with the cheat panel and the clear-count label on its HUD.
void Install();

} // namespace Cheats
