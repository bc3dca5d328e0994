/*
 * Names a sprite by its atlas folder and picture, and answers an empty name with an empty sprite.
 */
#include "core/resources/AtlasContainer.h"

#include <fmt/format.h>

Sprite AtlasContainer::GetSprite(E::AtlasType type, std::string_view name)
{
    return name.empty() ? Sprite() : Sprite(fmt::format("{}/{}", E::ToString(type), name));
}
