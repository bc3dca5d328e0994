#pragma once

#include <string>
#include <vector>

namespace ui {

/// One line for each thing wrong with what is in sight: text that is cut off or unresolved,
/// missing pictures and glyphs, buttons off the screen, and what `FindHiddenLandmarks` finds.
std::vector<std::string> Audit();

} // namespace ui
