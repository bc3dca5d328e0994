#pragma once

#include "engine/ui/View.h"

namespace ui::nodes {

/// Darkens its parent, a reward that has been taken, and puts a tick on it.
Node ClaimedMark(float tickSide = 48);

} // namespace ui::nodes
