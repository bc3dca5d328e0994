#pragma once

#include "engine/ui/Node.h"
#include "engine/ui/Text.h"

namespace ui::nodes {

/// The frame of a popup that celebrates rewards or upgrades: a shining title, a list and a button.
Node ResultsFrame(Text title, Node content, Handler onAccept);

} // namespace ui::nodes
