#pragma once

#include "engine/base/Vec2.h"

#include <cstdint>
#include <iterator>
#include <utility>

/// A seeded generator that gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    /// The current world's generator for everything that affects play.
    static Random& Game();
    /// The current world's generator for looks alone, so that effects never change an outcome.
    static Random& Cosmetic();

    std::uint64_t Next();
    /// From 0 up to but not including 1.
    float Value();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// A position in a list of `size` elements.
    std::size_t Index(std::size_t size);
    Vec2 InsideUnitCircle();
    Vec2 Direction();

    /// An element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list)
    {
        return list[Index(std::size(list))];
    }

private:
    std::uint64_t state;
};
