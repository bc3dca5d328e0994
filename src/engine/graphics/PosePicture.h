#pragma once

#include "engine/graphics/Bitmap.h"

#include <cstdint>

class FigureModel;
struct RigClip;

/// A figure's whole pose at one moment of a clip, shadow and all, composited into one picture so
/// that a small figure reaches the driver as one quad rather than one for each of its parts.
/// Moments are taken at fixed steps, and each step's picture is shared by every figure at it.
namespace PosePicture {

/// Half the frame rate: a walk or a swing stays smooth, and a battle's pictures of every clip of
/// its enemies and heroes keep to the atlas's room, which a sixtieth of a second overfills.
constexpr float Step = 1.f / 30;

/// The step nearest to `time` in the clip.
std::uint32_t StepOf(float time);

/// The parts' own rasters at `scale`, each under its pose and with its opacity, in the drawing's
/// order, placed from the drawing's origin as `Svg::RasterisePart` places a part; empty when
/// nothing shows. Throws as that does.
Bitmap Rasterise(const FigureModel& figure, const RigClip* clip, std::uint32_t step, float scale);

} // namespace PosePicture
