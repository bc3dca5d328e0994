#pragma once

#include "engine/ui/View.h"

// The button that fetches a list again, with the seconds until it may be used.

namespace ui::nodes {

Node RefreshButton(Field<ui::Button>& button, const Slot<ui::Label>& wait, Handler onClick);

} // namespace ui::nodes

void ShowRefreshWait(ui::Button& button, ui::Label& wait, int seconds);
