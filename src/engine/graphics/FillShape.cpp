/*
 * Works out which part of a rectangle a fill amount shows: a smaller rectangle for straight fills,
 * or a fan of points round the centre for radial ones. Amounts are clamped to 0 to 1.
 */
#include "engine/graphics/FillShape.h"

namespace {

/// Where a ray from the centre leaves a rounded rectangle of the half size `half`.
Vec2 EdgeToward(Vec2 direction, Vec2 half, float radius)
{
    const Vec2 ray{std::abs(direction.x), std::abs(direction.y)};
    float reach = 1 / std::max(ray.x / half.x, ray.y / half.y);
    const Vec2 corner = half - Vec2{radius, radius};
    // Past both straight edges the ray leaves through the rounded corner, so its reach is the
    // farther crossing of that corner's circle. This needs `direction` to have length 1.
    if (ray.x * reach > corner.x && ray.y * reach > corner.y) {
        const float along = Dot(ray, corner);
        reach = along +
            std::sqrt(std::max(0.f, along * along - corner.LengthSquared() + radius * radius));
    }
    return direction * reach;
}

} // namespace

bool FillShape::IsRadial(FillMode mode)
{
    return mode == FillMode::Clockwise || mode == FillMode::CounterClockwise;
}

Rect FillShape::Straight(const Rect& area, FillMode mode, float amount)
{
    const Vec2 size = area.Size() * Clamp01(amount);
    switch (mode) {
    case FillMode::FromRight:
        return {area.Right() - size.x, area.y, size.x, area.h};
    case FillMode::FromTop:
        return {area.x, area.y, area.w, size.y};
    case FillMode::FromBottom:
        return {area.x, area.Bottom() - size.y, area.w, size.y};
    default:
        return {area.x, area.y, size.x, area.h};
    }
}

std::vector<Vec2> FillShape::Radial(const Rect& area, float radius, FillMode mode, float amount)
{
    constexpr int StepDegrees = 5; // Divides 45, so a square's corners are met exactly.
    const Vec2 half = area.Size() / 2;
    const float sweep = 360 * Clamp01(amount);
    const float side = mode == FillMode::Clockwise ? 1 : -1;
    radius = std::min({radius, half.x, half.y});

    std::vector<Vec2> points{area.Center()};
    const auto add = [&](float degrees) {
        // Starts at the top. Scaling by the half size makes 45 degrees point at the corner of any
        // rectangle, not just a square.
        const Vec2 direction = (Vec2::FromAngle(side * degrees - 90) * half).Normalized();
        points.push_back(area.Center() + EdgeToward(direction, half, radius));
    };
    for (int degrees = 0; static_cast<float>(degrees) < sweep; degrees += StepDegrees)
        add(static_cast<float>(degrees));
    // The loop stops short of the sweep, so its end is added once: 12 degrees gives 0, 5, 10 and
    // 12.
    add(sweep);
    return points;
}
