#pragma once

#include "engine/base/Vec2.h"
#include "engine/graphics/CanvasSize.h"

/// How a damage number moves on the canvas over its life. It jumps up and stands; a critical one
/// also slams down from three times its size. Both follow from its age alone.
struct NumberFlight {
    /// The letters of a normal and of a critical number at rest, in world units.
    static constexpr float NormalFontSize = 0.47f;
    static constexpr float CriticalFontSize = 0.65f;
    /// How far it jumps, in world units and on the canvas.
    static constexpr float WorldRise = 0.8f;
    static constexpr float Rise = WorldRise * CanvasSize::UnitsPerWorldUnit;
    static constexpr float RiseSeconds = 0.2f;
    static constexpr float ShrinkSeconds = 0.35f;
    /// It fades out over this long from when it is shown, and is then gone.
    static constexpr float FadeSeconds = 1;

    bool isCritical = false;

    /// How far above the place where it was shown it stands, in canvas units.
    float RiseAt(float age) const;
    /// Of its resting size.
    float ScaleAt(float age) const;
};
