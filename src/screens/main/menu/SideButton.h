#pragma once

#include "engine/ui/Field.h"
#include "engine/ui/Node.h"

namespace ui::nodes {

inline constexpr float SideButtonSide = 72;
/// From the column of side buttons at the right to the edge of the screen.
inline constexpr float SideColumnInset = 14;

/// A square button over the battle, with an icon of the lobby.
Node SideButton(std::string_view icon, Handler onClick);

} // namespace ui::nodes
