#pragma once

/// The fixed portrait area that the game draws in. Its origin is the top left and +y is down.
namespace CanvasSize {

inline constexpr float Width = 720;
inline constexpr float Height = 1280;

/// Canvas units to a world unit at the camera's usual zoom.
inline constexpr float UnitsPerWorldUnit = Height / 24;

} // namespace CanvasSize
