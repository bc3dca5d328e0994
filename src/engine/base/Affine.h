#pragma once

#include "engine/base/Rect.h"

/// A 2D transform, as the places that the two axes and the origin are taken to.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1})
    {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    /// Scales and turns about `pivot`, which stays where it is.
    static Affine About(Vec2 pivot, float degrees, Vec2 scale)
    {
        return From(pivot, degrees, scale) * From(-pivot);
    }

    /// How much the more stretched of the two axes is magnified.
    float MaxScale() const
    {
        return std::sqrt(std::max(xAxis.LengthSquared(), yAxis.LengthSquared()));
    }

    constexpr Vec2 ApplyToDirection(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + origin; }

    /// The upright box round a transformed rectangle.
    Rect BoundsOf(const Rect& area) const
    {
        return Rect::FromCenter(Apply(area.Center()),
            {std::abs(xAxis.x * area.w) + std::abs(yAxis.x * area.h),
                std::abs(xAxis.y * area.w) + std::abs(yAxis.y * area.h)});
    }

    /// A transform of scale zero has no inverse; only its move is undone.
    constexpr Affine Inverse() const
    {
        const float area = Cross(xAxis, yAxis);
        Affine inverse;
        if (area != 0)
            inverse = {Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        inverse.origin = -inverse.ApplyToDirection(origin);
        return inverse;
    }

    /// Applies `inner` first.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner)
    {
        return {outer.ApplyToDirection(inner.xAxis), outer.ApplyToDirection(inner.yAxis),
            outer.Apply(inner.origin)};
    }
};
