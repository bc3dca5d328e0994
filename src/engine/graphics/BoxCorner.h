#pragma once

#include "engine/graphics/Bitmap.h"

#include <cstdint>

/// The corner of an anti-aliased rounded box as a small picture of its coverage, so that a box
/// reaches the driver as a nine-slice of a few quads instead of its curves cut into triangles.
/// Distances are in pixels inward from where the box's soft outer edge starts, kept in quarters.
namespace BoxCorner {

/// Where coverage goes from none to full, inward.
struct Ramp {
    float from = 0;
    float to = 0;
};

struct Shape {
    float radius = 0; ///< of the outer edge
    Ramp rise;
    /// Where it falls back to none, for an outline ring; none when `to` is 0.
    Ramp fall;
    /// The opacity of the fill laid over the ring where it falls. The ring falls so that the two
    /// together show what the fill's colour mixed with the ring's would.
    float under = 0;
};

/// The picture's pixels to a pixel of the screen along each side: four, so that curves keep
/// within a twentieth of their true coverage and straight edges are exact, or one for a corner
/// whose soft edges are all wide, such as a glow's, which filtering follows closely enough.
int Detail(const Shape& shape);
/// Whether its picture is small enough to make while a frame is drawn; larger boxes keep their
/// triangles.
bool Fits(const Shape& shape);

/// The shape in quarters of a pixel, written into one code that keys its picture. Never 0.
std::uint64_t Code(const Shape& shape);
Shape Read(std::uint64_t code);
/// How far in the curves reach: past it a box's edge has the same coverage all along.
float Side(const Shape& shape);
/// Pixels from the outer corner that a corner's quad takes at most: past `Side` by at least one,
/// so that filtering at its inner edges reads only straight edges.
int Reach(const Shape& shape);
/// Coverage at a point of the top left corner, measured from the outer corner.
float Coverage(const Shape& shape, float x, float y);
/// The top left corner to its reach, `Detail` times as fine, white and premultiplied. Its pixels
/// hold the coverage at whole steps from the outer edges, not between them, so that where a soft
/// edge starts and ends, in quarters of a pixel, falls on their centres.
Bitmap Rasterise(std::uint64_t code);

} // namespace BoxCorner
