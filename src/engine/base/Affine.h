#pragma once

#include "engine/base/Vec2.h"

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

    constexpr Vec2 ApplyToDirection(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + origin; }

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
