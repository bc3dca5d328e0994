#include "engine/graphics/AtlasPacker.h"

#include <algorithm>

AtlasPacker::AtlasPacker(int textureSize, int largestSize) : largestSize(largestSize)
{
    AddCells(textureSize);
}

void AtlasPacker::AddCells(int side)
{
    for (int y = 0; y < side; y += CellSize) {
        for (int x = 0; x < side; x += CellSize) {
            if (x >= textureSize || y >= textureSize)
                cells.push_back({.x = x, .y = y});
        }
    }
    textureSize = side;
}

std::optional<AtlasPacker::Slot> AtlasPacker::Allocate(int width, int height, std::uint64_t frame)
{
    if (width > CellSize || height > CellSize)
        return std::nullopt;
    for (Cell& cell : cells) {
        if (const auto slot = PlaceIn(cell, width, height, frame))
            return slot;
    }

    if (textureSize * 2 <= largestSize) {
        const auto firstNew = static_cast<std::ptrdiff_t>(cells.size());
        AddCells(textureSize * 2);
        auto slot = PlaceIn(cells[static_cast<std::size_t>(firstNew)], width, height, frame);
        slot->grew = true;
        return slot;
    }
    Cell& stalest = *std::ranges::min_element(cells, {}, &Cell::used);
    if (stalest.used + 1 >= frame)
        return std::nullopt;
    stalest = {.x = stalest.x, .y = stalest.y};
    auto slot = PlaceIn(stalest, width, height, frame);
    slot->emptiedCell = true;
    return slot;
}

std::optional<AtlasPacker::Slot> AtlasPacker::PlaceIn(
    Cell& cell, int width, int height, std::uint64_t frame)
{
    constexpr int ShelfStep = 8;
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(cell.shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= shelfHeight * 4 / 3 &&
            candidate.filled + width <= CellSize;
    });
    if (shelf == cell.shelves.end()) {
        if (cell.filled + shelfHeight > CellSize)
            return std::nullopt;
        shelf = cell.shelves.insert(cell.shelves.end(), {cell.filled, shelfHeight, 0});
        cell.filled += shelfHeight;
    }
    const Slot slot{
        cell.x + shelf->filled, cell.y + shelf->y, static_cast<int>(&cell - cells.data())};
    shelf->filled += width;
    cell.used = frame;
    return slot;
}
