#pragma once

#include "engine/graphics/Sprite.h"

#include <vector>

/// The pictures that the bottom menu's windows take longest to show as they open: the dungeons'
/// banners, the summons' banners and their tabs, the shop's packages and the heroes' faces.
namespace MenuArt {

std::vector<Sprite> FirstPictures();

} // namespace MenuArt
