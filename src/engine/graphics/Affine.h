#pragma once

#include "engine/base/Vec2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

/// A 2D transform. In `a * b`, b applies first.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }

    /// Scales, turns from +x toward +y (clockwise on the canvas), then moves to `position`.
    static Affine Place(Vec2 position, float degrees, Vec2 scale = {1, 1})
    {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
    }

    /// Scales and turns about `pivot`, which stays where it is.
    static Affine About(Vec2 pivot, float degrees, Vec2 scale)
    {
        return Place(pivot, degrees, scale) * Translation({-pivot.x, -pivot.y});
    }

    Vec2 ApplyToVector(Vec2 v) const
    {
        return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y};
    }

    Vec2 Apply(Vec2 point) const
    {
        const Vec2 turned = ApplyToVector(point);
        return {turned.x + origin.x, turned.y + origin.y};
    }

    Affine operator*(const Affine& first) const
    {
        return {ApplyToVector(first.xAxis), ApplyToVector(first.yAxis), Apply(first.origin)};
    }

    /// How much the more stretched of the two axes is magnified.
    float MaxScale() const
    {
        return std::sqrt(
            std::max(xAxis.x * xAxis.x + xAxis.y * xAxis.y, yAxis.x * yAxis.x + yAxis.y * yAxis.y));
    }
};
