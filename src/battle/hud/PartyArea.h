#pragma once

#include "engine/base/Rect.h"

/// Where the heroes stand on the fortress, in world units and with a margin. Read-outs that lie in
/// it make themselves faint.
inline constexpr Rect PartyArea{-2.3f, -0.7f, 4.6f, 3.1f};
