/*
 * Draws every number from one 64-bit state, which each call of the basic step advances; the other
 * draws only reshape its result.
 */
#include "engine/base/Random.h"

#include "engine/scene/World.h"

Random& Random::Game()
{
    return World::Current().random;
}

Random& Random::Cosmetic()
{
    return World::Current().cosmeticRandom;
}

std::uint64_t Random::Next()
{
    // A counter whose bits are scrambled by two rounds of shift and multiply.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value()
{
    constexpr int floatBits = 24;
    // A float holds 24 bits exactly, so the largest result is (2^24 - 1) / 2^24, just below 1.
    return static_cast<float>(Next() >> (64 - floatBits)) / (1 << floatBits);
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, as the difference of two ints can overflow an int. From -2 to 3 the width is
    // 5, giving -2 to 2.
    const auto width = static_cast<std::size_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Index(width)));
}

float Random::Range(float min, float max)
{
    return Lerp(min, max, Value());
}

std::size_t Random::Index(std::size_t size)
{
    return size == 0 ? 0 : Next() % size;
}

Vec2 Random::InsideUnitCircle()
{
    const Vec2 direction = Direction();
    // The root spreads points evenly by area: 0.25 becomes radius 0.5, which encloses a quarter of
    // the disc.
    return direction * std::sqrt(Value());
}

Vec2 Random::Direction()
{
    return Vec2::FromAngle(Range(0.0f, 360.0f));
}
