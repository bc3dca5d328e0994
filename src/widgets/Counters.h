#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"

// The small parts that show how much there is of something, or how long it still takes.

namespace ui::nodes {

/// How much of a currency the player has.
Node Balance(E::CurrencyType currency, const Slot<ui::Label>& amount);
/// A clock with a caption, and the label that counts down to the daily reset.
Node ResetCountdown(const Slot<ui::Label>& timeText);

} // namespace ui::nodes

/// Fills a bar with `count` out of `goal`, and writes "3/10" on it. Without a goal it is full.
void ShowCount(ui::Bar& bar, int count, int goal);
/// The same on a bar that is blue until the goal is reached, and then green.
void ShowProgress(ui::Bar& bar, int count, int goal);
