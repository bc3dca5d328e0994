#pragma once

#include "engine/ui/View.h"

struct CharacterListInformation;

// A live hero on a plinth, as the party and the growth popup show one.

namespace ui::nodes {

/// Stands at the bottom of its parent, and is empty until `ShowOnPlinth`.
Node HeroOnPlinth(const Slot<FigureView>& figure, const Slot<ui::Image>& plinth, float scale);

} // namespace ui::nodes

/// Null leaves the plinth empty and dark.
void ShowOnPlinth(ui::FigureView& figure, ui::Image& plinth, const CharacterListInformation* hero);
/// The hero rejoices for a moment.
void Cheer(ui::FigureView& figure);
