#pragma once

#include "engine/graphics/Sprite.h"

#include <string>
#include <vector>

/// What the bottom menu's windows take longest to show as they open: the dungeons' banners, the
/// summons' banners and their tabs, the shop's packages, the heroes' faces, and the party's
/// figures on their plinths.
namespace MenuArt {

std::vector<Sprite> FirstPictures();
/// The figures of the party, as the hero window shows them at `PartyScale`.
std::vector<std::string> PartyFigures();
extern const float PartyScale;

} // namespace MenuArt
