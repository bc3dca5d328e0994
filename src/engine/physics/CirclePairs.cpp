#include "engine/physics/CirclePairs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

/// Cells a little wider than two radii, so that rounding never puts an overlapping pair two apart.
constexpr float cellSlack = 1.01f;
/// Far beyond any field; cells there are all one, which is slow but still right.
constexpr float farthestCell = 1 << 30;
/// The narrowest cell, for circles so small that squared, a distance a cell wide would round to
/// nothing and pass for an overlap; squared, this one stays far above that.
constexpr float narrowestCell = 1e-18f;

/// So few circles are sorted sooner by comparing, and their pairs found sooner from cells, which
/// hold one or two of them, than by sweeping.
constexpr std::size_t fewEntries = 128;

/// Circles tried at once.
constexpr int lanes = 4;
using Floats = float __attribute__((vector_size(lanes * sizeof(float))));
using Ints = int __attribute__((vector_size(lanes * sizeof(int))));
constexpr Ints laneOrder{0, 1, 2, 3};

template <class Vector, class T>
Vector Load(const std::vector<T>& list, std::size_t first)
{
    Vector vector;
    std::memcpy(&vector, list.data() + first, sizeof vector);
    return vector;
}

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

__attribute__((always_inline)) inline bool CirclePairs::IsBefore(const Entry& a, const Entry& b)
{
    return a.cell < b.cell || (a.cell == b.cell && a.x < b.x);
}

__attribute__((always_inline)) inline CirclePairs::Pair* CirclePairs::MakeRoom(std::size_t more)
{
    if (room.size() < count + more) [[unlikely]]
        room.resize(std::max(room.size() * 2, count + more));
    return room.data() + count;
}

__attribute__((always_inline)) inline void CirclePairs::AddIfOverlapping(
    std::span<const Circle> circles, int a, int b)
{
    if (CirclesOverlap(circles[a], circles[b]))
        *MakeRoom(1) = {std::min(a, b), std::max(a, b)}, ++count;
}

void CirclePairs::OrderRowsAlongX()
{
    // Sorted by cell, each cell's few are put in order along x, which puts each row in order.
    for (std::size_t next = 1; next < entries.size(); ++next) {
        if (!IsBefore(entries[next], entries[next - 1]))
            continue;
        const Entry moved = entries[next];
        std::size_t into = next;
        do {
            entries[into] = entries[into - 1];
            --into;
        } while (into > 0 && IsBefore(moved, entries[into - 1]));
        entries[into] = moved;
    }
}

void CirclePairs::SortByCell()
{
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

void CirclePairs::FindInCells(std::span<const Circle> circles)
{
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
}

void CirclePairs::FillSlots(std::span<const Circle> circles)
{
    const std::size_t length = entries.size() + lanes;
    for (auto* list : {&slots.x, &slots.y, &slots.radius})
        list->resize(length);
    slots.index.resize(length);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int index = entries[i].index;
        const Circle& circle = circles[static_cast<std::size_t>(index)];
        slots.x[i] = circle.center.x;
        slots.y[i] = circle.center.y;
        slots.radius[i] = circle.radius;
        slots.index[i] = index;
    }
}

__attribute__((always_inline)) inline void CirclePairs::TryAlong(
    std::size_t a, std::size_t from, std::size_t last, float reach)
{
    const float ax = slots.x[a];
    const Floats x = Floats{} + ax;
    const Floats y = Floats{} + slots.y[a];
    const Floats radius = Floats{} + slots.radius[a];
    const Ints index = Ints{} + slots.index[a];
    // Every pair tried is written, and kept only if it overlaps: a guess at that would be wrong
    // half the time.
    Pair* into = MakeRoom(last - from + lanes);
    for (std::size_t b = from; b < last; b += lanes) {
        const Floats bx = Load<Floats>(slots.x, b);
        const Floats by = Load<Floats>(slots.y, b);
        const Floats reachBoth = radius + Load<Floats>(slots.radius, b);
        const Ints other = Load<Ints>(slots.index, b);
        const Floats dx = x - bx;
        const Floats dy = y - by;
        // As `CirclesOverlap` works it out, lane by lane.
        const Ints within = bx - ax <= reach;
        const Ints kept = (dx * dx + dy * dy <= reachBoth * reachBoth) & within &
            (laneOrder + static_cast<int>(b) < static_cast<int>(last));
        const Ints isLower = other < index;
        const Ints lower = (other & isLower) | (index & ~isLower);
        const Ints higher = (index & isLower) | (other & ~isLower);
        for (int lane = 0; lane < lanes; ++lane) {
            *into = {lower[lane], higher[lane]};
            into += kept[lane] & 1;
        }
        if (!within[lanes - 1])
            break;
    }
    count = static_cast<std::size_t>(into - room.data());
}

void CirclePairs::Sweep(float cellSize)
{
    // A circle meets those after it in its row, and those of the row above, as far along x as
    // two of the widest reach. Cells are wide enough that an overlapping pair is never two rows
    // apart, and the reach along x is measured as the overlap test measures it.
    const auto rowOf = [this](std::size_t i) {
        return static_cast<std::uint32_t>(entries[i].cell >> 32);
    };
    const std::size_t total = entries.size();
    std::size_t rowBegin = 0;
    while (rowBegin < total) {
        const std::uint32_t row = rowOf(rowBegin);
        std::size_t rowEnd = rowBegin;
        while (rowEnd < total && rowOf(rowEnd) == row)
            ++rowEnd;
        std::size_t aboveEnd = rowEnd;
        if (rowEnd < total && rowOf(rowEnd) == row + 1)
            while (aboveEnd < total && rowOf(aboveEnd) == row + 1)
                ++aboveEnd;
        std::size_t above = rowEnd;
        for (std::size_t a = rowBegin; a < rowEnd; ++a) {
            const float x = slots.x[a];
            while (above < aboveEnd && slots.x[above] - x < -cellSize)
                ++above;
            TryAlong(a, a + 1, rowEnd, cellSize);
            TryAlong(a, above, aboveEnd, cellSize);
        }
        rowBegin = rowEnd;
    }
}

std::span<const CirclePairs::Pair> CirclePairs::Find(std::span<const Circle> circles, float wide)
{
    count = 0;
    entries.clear();
    wideOnes.clear();
    float widest = 0;
    for (int i = 0; i < std::ssize(circles); ++i) {
        if (circles[i].radius >= wide)
            wideOnes.push_back(i);
        else
            widest = std::max(widest, circles[i].radius);
    }
    const float cellSize = std::max(widest * 2 * cellSlack, narrowestCell);
    for (int i = 0; i < std::ssize(circles); ++i) {
        const Vec2 center = circles[i].center;
        // One with no place overlaps nothing, and filed it would leave its cell out of order.
        if (circles[i].radius < wide && !std::isnan(center.x) && !std::isnan(center.y)) {
            entries.push_back(
                {CellKey(CellIndex(center.x, cellSize), CellIndex(center.y, cellSize)), center.x,
                    i});
        }
    }
    SortByCell();
    if (entries.size() <= fewEntries) {
        FindInCells(circles);
    } else {
        OrderRowsAlongX();
        FillSlots(circles);
        Sweep(cellSize);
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
    return {room.data(), count};
}
