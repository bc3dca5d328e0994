#pragma once

#include "engine/base/Vec2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A colour with straight alpha, each channel from 0 to 1. It starts white, the neutral tint.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        const auto channel = [rgb](int shift) {
            return static_cast<float>(rgb >> shift & 0xFF) / 255;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBB".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static const Color White, Black, Clear;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(Color x, Color y)
    {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t)
{
    return {
        Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
