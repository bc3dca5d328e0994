#pragma once

#include "core/types/E.h"

#include <string>

namespace Utility {

/// Closes every popup and opens the screen where the player can act, unless its content is locked.
/// A place without a screen shows `goto_desc`, already localised, as a toast. With `isGuide` the
/// screens behind the side buttons stay closed, since the tutorial points the way to them.
void Goto(E::ItemGoToPlace gotoPlace, bool isGuide = false, const std::string& goto_desc = {});

} // namespace Utility
