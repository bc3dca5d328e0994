#pragma once

#include "engine/ui/Widget.h"

/// Throws `count` copies of a sprite out from the middle of `parent`, as far as `reach`.
void Scatter(ui::Widget& parent, std::string_view spriteId, Color color, int count, float reach);
