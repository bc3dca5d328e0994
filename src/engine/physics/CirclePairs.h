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

/// Sorts by a key below `keys` in two passes, keeping the order of items with the same key;
/// `spare` and `starts` are only room to work in.
template <class T, class Key>
void SortByCounting(std::vector<T>& items, std::vector<T>& spare, std::vector<int>& starts,
    std::size_t keys, Key key)
{
    starts.assign(keys + 1, 0);
    int* const start = starts.data();
    for (const T& item : items)
        ++start[key(item) + 1];
    for (std::size_t i = 1; i <= keys; ++i)
        start[i] += start[i - 1];
    spare.resize(items.size());
    T* const into = spare.data();
    for (const T& item : items)
        into[start[key(item)]++] = item;
    items.swap(spare);
}

/// The overlap test that the physics applies to two circles, in the same arithmetic.
inline bool CirclesOverlap(const Circle& a, const Circle& b)
{
    const float reach = a.radius + b.radius;
    return (a.center - b.center).LengthSquared() <= reach * reach;
}
