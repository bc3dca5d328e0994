#pragma once

#include "engine/base/Rect.h"
#include "engine/graphics/Bitmap.h"

#include <string>

struct SpriteInfo;

/// Turns drawings into pixels, on any thread. Each function throws on a file it cannot read.
/// `scale` is in pixels to a unit of the drawing.
namespace Svg {

/// The whole view box, stretched a little to end on whole pixels.
Bitmap RasteriseWhole(const SpriteInfo& sprite, float scale);

/// One group, trimmed to its ink and placed from the drawing's origin.
Bitmap RasterisePart(const SpriteInfo& sprite, const std::string& id, float scale);

/// The box round all ink but that of the group `hiddenId`, in the drawing's units.
Rect InkBounds(const SpriteInfo& sprite, const std::string& hiddenId);

} // namespace Svg
