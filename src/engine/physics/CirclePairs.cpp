#include "engine/physics/CirclePairs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Cells a little wider than two radii, so that rounding never puts an overlapping pair two apart.
constexpr float cellSlack = 1.01f;
/// Far beyond any field; cells there are all one, which is slow but still right.
constexpr float farthestCell = 1 << 30;

std::uint32_t CellIndex(float coordinate, float cellSize)
{
    const float index = std::clamp(std::floor(coordinate / cellSize), -farthestCell, farthestCell);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(index) + (1LL << 31));
}

std::uint64_t CellKey(std::uint32_t x, std::uint32_t y)
{
    return static_cast<std::uint64_t>(y) << 32 | x;
}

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

} // namespace

__attribute__((always_inline)) inline void CirclePairs::AddIfOverlapping(
    std::span<const Circle> circles, int a, int b)
{
    if (CirclesOverlap(circles[a], circles[b]))
        pairs.push_back({std::min(a, b), std::max(a, b)});
}

void CirclePairs::SortByCell()
{
    // So few are sorted sooner by comparing.
    constexpr std::size_t fewEntries = 128;
    if (entries.size() <= fewEntries) {
        std::ranges::sort(entries, {}, &Entry::cell);
        return;
    }
    constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t left = none, right = 0, bottom = none, top = 0;
    for (const Entry& entry : entries) {
        const auto x = static_cast<std::uint32_t>(entry.cell);
        const auto y = static_cast<std::uint32_t>(entry.cell >> 32);
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    // A field that the circles fill is sorted by counting, in rows as the keys order them; one
    // spread thinly over a far larger area is sorted by comparing.
    const std::uint64_t most = entries.size() * 4 + 64;
    const std::uint64_t width = std::uint64_t{right} - left + 1;
    const std::uint64_t height = std::uint64_t{top} - bottom + 1;
    if (width > most || height > most || width * height > most) {
        std::ranges::sort(entries, {}, &Entry::cell);
        return;
    }
    SortByCounting(entries, sorted, cellStarts, static_cast<std::size_t>(width * height),
        [&](const Entry& entry) {
            const auto x = static_cast<std::uint32_t>(entry.cell) - left;
            const auto y = static_cast<std::uint32_t>(entry.cell >> 32) - bottom;
            return static_cast<std::size_t>(y * width + x);
        });
}

const std::vector<CirclePairs::Pair>& CirclePairs::Find(std::span<const Circle> circles, float wide)
{
    pairs.clear();
    entries.clear();
    wideOnes.clear();
    float widest = 0;
    for (int i = 0; i < std::ssize(circles); ++i) {
        if (circles[i].radius >= wide)
            wideOnes.push_back(i);
        else
            widest = std::max(widest, circles[i].radius);
    }
    const float cellSize = std::max(widest * 2 * cellSlack, std::numeric_limits<float>::min());
    for (int i = 0; i < std::ssize(circles); ++i) {
        if (circles[i].radius < wide) {
            const Vec2 center = circles[i].center;
            entries.push_back(
                {CellKey(CellIndex(center.x, cellSize), CellIndex(center.y, cellSize)), i});
        }
    }
    SortByCell();

    // Each cell meets its own circles, and those of the cell to its right and of the three above
    // it; the other four neighbours meet it from their side. Cells are in rows, so the three
    // above lie together, and where they begin only moves on.
    auto above = entries.begin();
    for (auto begin = entries.begin(); begin != entries.end();) {
        const std::uint64_t cell = begin->cell;
        auto end = begin;
        while (end != entries.end() && end->cell == cell)
            ++end;
        const auto x = static_cast<std::uint32_t>(cell);
        const auto y = static_cast<std::uint32_t>(cell >> 32);
        const std::uint64_t right = CellKey(x + 1, y);
        auto neighbour = end;
        while (neighbour != entries.end() && neighbour->cell == right)
            ++neighbour;
        const std::uint64_t aboveFirst = CellKey(x - 1, y + 1);
        const std::uint64_t aboveLast = CellKey(x + 1, y + 1);
        above = std::max(above, neighbour);
        while (above != entries.end() && above->cell < aboveFirst)
            ++above;
        for (auto a = begin; a != end; ++a) {
            for (auto b = a + 1; b != neighbour; ++b)
                AddIfOverlapping(circles, a->index, b->index);
            for (auto b = above; b != entries.end() && b->cell <= aboveLast; ++b)
                AddIfOverlapping(circles, a->index, b->index);
        }
        begin = end;
    }

    for (std::size_t w = 0; w < wideOnes.size(); ++w) {
        const int a = wideOnes[w];
        for (int b = 0; b < std::ssize(circles); ++b) {
            // Two wide ones meet once.
            const bool isWide = circles[b].radius >= wide;
            if (b != a && (!isWide || b > a))
                AddIfOverlapping(circles, a, b);
        }
    }
    return pairs;
}
