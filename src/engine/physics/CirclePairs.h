#pragma once

#include "engine/base/Vec2.h"

#include <cstdint>
#include <span>
#include <vector>

struct Circle {
    Vec2 center;
    float radius = 0;
};

/// Finds every pair of overlapping circles once, from rows as tall as the two widest circles, each
/// swept along its length beside the row above, so that the work grows with the circles and their
/// pairs and not with their square. Circles that touch count as overlapping.
class CirclePairs {
public:
    struct Pair {
        /// Indices into the circles given, `first` the lower.
        int first;
        int second;
    };

    /// Circles at least `wide` across in radius are tried against every other, so that one of them
    /// does not make every cell as large. The pairs come in no particular order.
    std::span<const Pair> Find(std::span<const Circle> circles, float wide);

private:
    struct Entry {
        std::uint64_t cell;
        float x;
        int index;
    };
    /// A circle where the sweep meets it.
    struct Slot {
        Vec2 center;
        float radius;
        int index;
    };

    /// In rows, and along x within a row.
    static bool IsBefore(const Entry& a, const Entry& b);
    /// Where the next pairs go, with room for so many more.
    Pair* MakeRoom(std::size_t more);
    void AddIfOverlapping(std::span<const Circle> circles, int a, int b);
    void SortByCell();
    void Sweep(float cellSize);

    std::vector<Entry> entries;
    std::vector<Entry> sorted;
    std::vector<Slot> slots;
    std::vector<int> cellStarts;
    std::vector<int> wideOnes;
    /// The pairs found are its first `count`.
    std::vector<Pair> room;
    std::size_t count = 0;
};

/// The overlap test that the physics applies to two circles, in the same arithmetic.
inline bool CirclesOverlap(const Circle& a, const Circle& b)
{
    const float reach = a.radius + b.radius;
    return (a.center - b.center).LengthSquared() <= reach * reach;
}
