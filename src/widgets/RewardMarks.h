#pragma once

#include "engine/ui/View.h"

namespace ui::nodes {

/// Darkens its parent, a reward that has been taken, and puts a tick on it.
Node ClaimedMark(float tickSide = 48);
/// A clock with a caption, and the label that counts down to the daily reset.
Node ResetCountdown(const Slot<ui::Label>& timeText);

} // namespace ui::nodes
