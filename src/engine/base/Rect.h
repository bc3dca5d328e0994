/*
 * Describes rectangles as a corner and a size, and derives edges, centre and combinations from
 * these. Nothing forces a size to be positive; a rectangle with no area simply counts as empty.
 * The overlap test relies on this, as it asks whether the intersection is empty.
 */
#pragma once

#include "engine/base/Vec2.h"

/// An upright rectangle; `x` and `y` are its least corner.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    static constexpr Rect FromCenter(Vec2 center, Vec2 size)
    {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    // Corners given in the wrong order yield a negative size, which counts as empty.
    static constexpr Rect FromCorners(Vec2 min, Vec2 max)
    {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    constexpr Vec2 Size() const { return {w, h}; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    constexpr float Right() const { return x + w; }
    /// The lower edge on the canvas, where y grows downward.
    constexpr float Bottom() const { return y + h; }
    constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }

    constexpr bool Contains(Vec2 p) const
    {
        // The least edges belong to the rectangle and the far ones do not, so a point on the
        // border between two neighbours lies in just one.
        return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    constexpr Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, w, h}; }
    /// A negative margin shrinks it.
    constexpr Rect Expanded(float margin) const
    {
        // A margin of -6 on a width of 10 leaves -2, an empty rectangle.
        return {x - margin, y - margin, w + 2 * margin, h + 2 * margin};
    }
    constexpr Rect Intersection(const Rect& other) const
    {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        // Sizes stop at zero when the two lie apart: spans 0 to 10 and 15 to 20 give left 15 and
        // 10 - 15 = -5, so width 0. Rectangles that merely touch also get 0 and do not overlap.
        return {left, top, std::max(0.0f, std::min(Right(), other.Right()) - left),
            std::max(0.0f, std::min(Bottom(), other.Bottom()) - top)};
    }
    constexpr Rect Union(const Rect& other) const
    {
        // An empty rectangle still counts by its position and can stretch the result.
        return FromCorners({std::min(x, other.x), std::min(y, other.y)},
            {std::max(Right(), other.Right()), std::max(Bottom(), other.Bottom())});
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
