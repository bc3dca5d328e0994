#include "engine/graphics/AtlasPacker.h"

#include <algorithm>

AtlasPacker::AtlasPacker(int textureSize)
    : cellsPerRow(textureSize / CellSize),
      cells(static_cast<std::size_t>(cellsPerRow * cellsPerRow))
{
}

std::optional<AtlasPacker::Slot> AtlasPacker::Allocate(int width, int height, std::uint64_t frame)
{
    if (width > CellSize || height > CellSize)
        return std::nullopt;
    for (Cell& cell : cells) {
        if (const auto slot = PlaceIn(cell, width, height, frame))
            return slot;
    }

    Cell& stalest = *std::ranges::min_element(cells, {}, &Cell::used);
    if (stalest.used + 1 >= frame)
        return std::nullopt;
    stalest = {};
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
    const auto index = static_cast<int>(&cell - cells.data());
    const Slot slot{index % cellsPerRow * CellSize + shelf->filled,
        index / cellsPerRow * CellSize + shelf->y, index};
    shelf->filled += width;
    cell.used = frame;
    return slot;
}
