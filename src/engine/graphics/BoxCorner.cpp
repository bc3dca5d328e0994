#include "engine/graphics/BoxCorner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float Quarters = 4;
constexpr int FieldBits = 10;
constexpr std::uint64_t FieldMask = (1u << FieldBits) - 1;
constexpr int Fields = 5;
/// Steps of the fill's opacity over a ring: enough for the pixel where they meet, and few enough
/// that a fading box does not make a picture for each frame.
constexpr float Levels = 15;

std::uint64_t Field(float pixels)
{
    return std::min<std::uint64_t>(
        FieldMask, static_cast<std::uint64_t>(std::lround(std::max(0.f, pixels) * Quarters)));
}

/// How far the point lies inside the outline at `inset`, which curves round its own centre once
/// it lies deeper than the outer edge's.
float Inside(float radius, float inset, float x, float y)
{
    const float depth = std::max(radius, inset);
    const float towardX = depth - x;
    const float towardY = depth - y;
    const float beyond = std::hypot(std::max(towardX, 0.f), std::max(towardY, 0.f)) +
        std::min(std::max(towardX, towardY), 0.f);
    return depth - inset - beyond;
}

/// From none at the outline `ramp.from` to full at `ramp.to`, in step with the distances to both.
float Across(float radius, const BoxCorner::Ramp& ramp, float x, float y)
{
    const float outer = Inside(radius, ramp.from, x, y);
    const float inner = Inside(radius, ramp.to, x, y);
    if (outer <= 0)
        return 0;
    if (inner >= 0)
        return 1;
    return outer / (outer - inner);
}

} // namespace

std::uint64_t BoxCorner::Code(const Shape& shape)
{
    const auto under =
        static_cast<std::uint64_t>(std::lround(std::clamp(shape.under, 0.f, 1.f) * Levels));
    return Field(shape.radius) | Field(shape.rise.from) << FieldBits |
        Field(shape.rise.to) << 2 * FieldBits | Field(shape.fall.from) << 3 * FieldBits |
        Field(shape.fall.to) << 4 * FieldBits | under << Fields * FieldBits |
        std::uint64_t{1} << (Fields * FieldBits + 4);
}

BoxCorner::Shape BoxCorner::Read(std::uint64_t code)
{
    const auto field = [code](int number) {
        return static_cast<float>(code >> number * FieldBits & FieldMask) / Quarters;
    };
    return {field(0), {field(1), field(2)}, {field(3), field(4)},
        static_cast<float>(code >> Fields * FieldBits & 0xF) / Levels};
}

float BoxCorner::Side(const Shape& shape)
{
    return std::max({shape.radius, shape.rise.to, shape.fall.to});
}

int BoxCorner::Detail(const Shape& shape)
{
    constexpr float WideEdge = 4;
    const float narrowest = std::min(shape.rise.to - shape.rise.from,
        shape.fall.to > 0 ? shape.fall.to - shape.fall.from : WideEdge);
    return narrowest >= WideEdge ? 1 : 4;
}

bool BoxCorner::Fits(const Shape& shape)
{
    // Either way the picture is at most about 260 pixels on a side.
    constexpr float MostFine = 64;
    constexpr float MostCoarse = 240;
    return Side(shape) <= (Detail(shape) > 1 ? MostFine : MostCoarse);
}

int BoxCorner::Reach(const Shape& shape)
{
    return static_cast<int>(std::ceil(Side(shape))) + 1;
}

float BoxCorner::Coverage(const Shape& shape, float x, float y)
{
    const float rise = Across(shape.radius, shape.rise, x, y);
    if (shape.fall.to <= 0)
        return rise;
    // Under a fill of coverage c and opacity a, the ring's (1 - c) / (1 - c a) leaves it the share
    // of the pixel that the mixed colours would give it, and the page beneath the same share too.
    const float fill = Across(shape.radius, shape.fall, x, y);
    return fill >= 1 ? 0 : rise * (1 - fill) / (1 - fill * shape.under);
}

Bitmap BoxCorner::Rasterise(std::uint64_t code)
{
    const Shape shape = Read(code);
    const int detail = Detail(shape);
    const float step = 1.f / static_cast<float>(detail);
    const int side = Reach(shape) * detail + 1;
    const auto pixel = [](float coverage) {
        const auto level =
            static_cast<std::uint32_t>(std::lround(std::clamp(coverage, 0.f, 1.f) * 255));
        return level << 24 | level << 16 | level << 8 | level;
    };
    // Past the curves a row or column is the same all along, as across a straight edge.
    const int curved = static_cast<int>(std::ceil(Side(shape) * static_cast<float>(detail)));
    std::vector<std::uint32_t> across(static_cast<std::size_t>(side));
    for (int i = 0; i < side; ++i)
        across[static_cast<std::size_t>(i)] =
            pixel(Coverage(shape, static_cast<float>(i) * step, Side(shape) + 1));

    // The corner is the same on either side of its diagonal.
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x <= y; ++x) {
            const std::uint32_t value = y < curved
                ? pixel(Coverage(shape, static_cast<float>(x) * step, static_cast<float>(y) * step))
                : across[static_cast<std::size_t>(x)];
            bitmap.At(x, y) = value;
            bitmap.At(y, x) = value;
        }
    }
    return bitmap;
}
