#pragma once

#include "engine/base/Vec2.h"

#include <cstdint>
#include <span>
#include <vector>

struct Circle {
    Vec2 center;
    float radius = 0;
};

/// Finds every pair of overlapping circles once, from a grid of cells as wide as the two widest
/// circles, so that the work grows with the circles and their pairs and not with their square.
/// Circles that touch count as overlapping.
class CirclePairs {
public:
    struct Pair {
        /// Indices into the circles given, `first` the lower.
        int first;
        int second;
    };

    /// Circles at least `wide` across in radius are tried against every other, so that one of them
    /// does not make every cell as large. The pairs come in no particular order.
    const std::vector<Pair>& Find(std::span<const Circle> circles, float wide);

private:
    struct Entry {
        std::uint64_t cell;
        int index;
    };

    void AddIfOverlapping(std::span<const Circle> circles, int a, int b);
    void SortByCell();

    std::vector<Entry> entries;
    std::vector<Entry> sorted;
    std::vector<int> cellStarts;
    std::vector<int> wideOnes;
    std::vector<Pair> pairs;
};

/// The overlap test that the physics applies to two circles, in the same arithmetic.
inline bool CirclesOverlap(const Circle& a, const Circle& b)
{
    const float reach = a.radius + b.radius;
    return (a.center - b.center).LengthSquared() <= reach * reach;
}
