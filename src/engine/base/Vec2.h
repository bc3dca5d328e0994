/*
 * Supplies the vector type and the small scalar helpers that geometry code builds on. Everything
 * works on plain values and allocates nothing. Angles enter and leave in degrees and become
 * radians only around the trigonometric calls. Normalizing and stepping toward a target handle
 * zero length themselves, while plain division leaves that to the caller.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Does not clamp `t`, so an ease may overshoot.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

/// A point or a direction. Angles are degrees from +x toward +y.
struct Vec2 {
    float x = 0;
    float y = 0;

    static Vec2 FromAngle(float degrees)
    {
        // 0 degrees gives (1, 0), and 90 gives (0, 1) up to rounding.
        return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
    }

    // Enough for comparing lengths, without the cost of a root.
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // From -180 to 180; a vector of (0, 0) gives 0.
    float Angle() const { return std::atan2(y, x) * RadToDeg; }

    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const
    {
        const float length = Length();
        return length > 1e-5f ? Vec2{x / length, y / length} : Vec2{};
    }

    Vec2 Rotated(float degrees) const
    {
        // Returns the vector exactly, free of rounding from the sine and cosine.
        if (degrees == 0)
            return *this;
        const Vec2 turn = FromAngle(degrees);
        // (1, 0) turned by 90 degrees becomes (0, 1), from +x toward +y.
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    // Multiplies part by part, as for a scale per axis; the scalar product is Dot.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return a * s; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
};

// Zero for perpendicular vectors, positive when they point broadly the same way.
constexpr float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies from a in the direction of growing angles: (1, 0) and (0, 1) give 1.
constexpr float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * t;
}
inline float Distance(Vec2 a, Vec2 b)
{
    return (a - b).Length();
}

/// Goes at most `maxStep` toward `to`, and never past it.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep)
{
    const float distance = Distance(from, to);
    // From (0, 0) to (10, 0) a step of 3 gives (3, 0), and a step of 12 gives the target itself.
    // The test for zero matters when `maxStep` is negative, where the first test would let a
    // division by zero through.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}
