#pragma once

#include "core/types/E.h"
#include "engine/graphics/Sprite.h"

/// The pictures that tables and screens ask for by atlas and name. Each atlas is a folder of art.
namespace AtlasContainer {

/// A sprite that tests false when the atlas has none of that name.
Sprite GetSprite(E::AtlasType type, std::string_view name);

} // namespace AtlasContainer

namespace Utility {

using AtlasContainer::GetSprite;

} // namespace Utility
