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
/// circles, so that the work grows with the circles and their pairs and not with their square: a
/// few are tried cell by neighbouring cell, a crowd by sweeping each row of cells along x beside
/// the row above. Circles that touch count as overlapping.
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
    /// The circles in the order that the sweep meets them, each of its own list, so that four
    /// are tried at once; each list runs a few past the end, so that any four can be read.
    struct Slots {
        std::vector<float> x;
        std::vector<float> y;
        std::vector<float> radius;
        std::vector<int> index;
    };

    /// In rows, and along x within a row.
    static bool IsBefore(const Entry& a, const Entry& b);
    /// Where the next pairs go, with room for so many more.
    Pair* MakeRoom(std::size_t more);
    void AddIfOverlapping(std::span<const Circle> circles, int a, int b);
    void SortByCell();
    void OrderRowsAlongX();
    void FindInCells(std::span<const Circle> circles);
    void FillSlots(std::span<const Circle> circles);
    /// Tries the circle at `a` against those from `from` on in its row or the next, as far as
    /// `last` and while they are within `reach` along x.
    void TryAlong(std::size_t a, std::size_t from, std::size_t last, float reach);
    void Sweep(float cellSize);

    std::vector<Entry> entries;
    std::vector<Entry> sorted;
    Slots slots;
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
