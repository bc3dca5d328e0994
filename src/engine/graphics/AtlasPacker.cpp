/*
 * Assigns places in a texture to pictures by frame of use; it handles only numbers, not pixels. A
 * small picture tries the shelves of each cell, then growth, then the emptying of the stalest
 * cell. A larger one claims whole cells as a block, whose first cell keeps the member list and
 * stands for it in results. Callers must report use every frame through Touch, because the age of
 * a cell decides what may be evicted, and must forget whatever lay in the cells a result names as
 * emptied.
 */
#include "engine/graphics/AtlasPacker.h"

#include <algorithm>

AtlasPacker::AtlasPacker(int firstWidth, int firstHeight, int largestWidth, int largestHeight)
    : largestWidth(largestWidth), largestHeight(largestHeight)
{
    AddCells(std::min(firstWidth, largestWidth), std::min(firstHeight, largestHeight));
}

void AtlasPacker::AddCells(int width, int height)
{
    // Walks the whole new grid but adds only cells outside the old texture. Growing from 1024 by
    // 1024 to 2048 by 1024 appends four cells, numbered 4 to 7, so numbers already handed out stay
    // valid.
    for (int y = 0; y < height; y += CellSize) {
        for (int x = 0; x < width; x += CellSize) {
            if (x >= textureWidth || y >= textureHeight)
                cells.push_back({.x = x, .y = y});
        }
    }
    // Set after the loop, which still compares with the old size.
    textureWidth = width;
    textureHeight = height;
}

int AtlasPacker::UsedCells() const
{
    return static_cast<int>(std::ranges::count_if(
        cells, [](const Cell& cell) { return cell.filled > 0 || cell.block >= 0; }));
}

std::int64_t AtlasPacker::UsedPixels() const
{
    std::int64_t used = 0;
    for (const Cell& cell : cells) {
        if (cell.block >= 0) {
            // A block counts as whole cells, even where its picture leaves part of them bare.
            used += std::int64_t{CellSize} * CellSize;
            continue;
        }
        for (const Shelf& shelf : cell.shelves)
            used += std::int64_t{shelf.height} * shelf.filled;
    }
    return used;
}

void AtlasPacker::Touch(int cell, std::uint64_t frame)
{
    Cell& touched = cells[static_cast<std::size_t>(cell)];
    touched.used = frame;
    // Empty for a cell with shelves. For a block, pass its first cell: any other has no list and
    // would mark itself alone.
    for (const int member : touched.members)
        cells[static_cast<std::size_t>(member)].used = frame;
}

std::optional<AtlasPacker::Slot> AtlasPacker::Allocate(int width, int height, std::uint64_t frame)
{
    if (width > CellSize || height > CellSize)
        return AllocateBlock(width, height, frame);
    for (Cell& cell : cells) {
        if (const auto slot = PlaceIn(cell, width, height, frame))
            return slot;
    }

    if (!IsLargest()) {
        const auto firstNew = static_cast<std::ptrdiff_t>(cells.size());
        AddCells(largestWidth, largestHeight);
        // The result is used unchecked: a new cell is bare, and a picture of at most one cell in
        // size always fits there. This relies on growth adding at least one cell.
        auto slot = PlaceIn(cells[static_cast<std::size_t>(firstNew)], width, height, frame);
        slot->grew = true;
        return slot;
    }
    const auto stalest = std::ranges::min_element(cells, {}, &Cell::used) - cells.begin();
    // Cells used in this frame or the one before are spared: in frame 10 a cell last used in 9
    // stays, while one from 8 may go. Adding to `used` rather than subtracting from `frame` avoids
    // wrapping below zero in frame 0.
    if (cells[static_cast<std::size_t>(stalest)].used + 1 >= frame)
        return std::nullopt;
    std::vector<int> emptied;
    // The stalest cell may belong to a block, and then the whole block is freed.
    Empty(static_cast<int>(stalest), emptied);
    auto slot = PlaceIn(cells[static_cast<std::size_t>(stalest)], width, height, frame);
    slot->emptiedCells = std::move(emptied);
    return slot;
}

std::optional<std::vector<int>> AtlasPacker::BlockAt(const Cell& first, int across, int down) const
{
    if (first.x + across * CellSize > textureWidth || first.y + down * CellSize > textureHeight)
        return std::nullopt;
    std::vector<int> members;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            // Looked up by position, because cells added by growth come after the old ones and the
            // list is not in row order. The bounds check above ensures that each one exists.
            const auto found = std::ranges::find_if(cells, [&](const Cell& cell) {
                return cell.x == first.x + column * CellSize && cell.y == first.y + row * CellSize;
            });
            members.push_back(static_cast<int>(found - cells.begin()));
        }
    }
    return members;
}

std::optional<AtlasPacker::Slot> AtlasPacker::AllocateBlock(
    int width, int height, std::uint64_t frame)
{
    // Rounds up to whole cells: 700 by 300 needs (700 + 511) / 512 = 2 across and 1 down. Three by
    // two would be 6 cells and is refused.
    const int across = (width + CellSize - 1) / CellSize;
    const int down = (height + CellSize - 1) / CellSize;
    if (across * down > BlockCells)
        return std::nullopt;
    const auto isFree = [this](int cell) {
        const Cell& it = cells[static_cast<std::size_t>(cell)];
        return it.filled == 0 && it.block < 0;
    };

    // Empty cells first. The large pictures of a title come and go with its screens, so they
    // never make the texture larger: the small ones do, when the game needs the room. Once it is
    // at its largest, the block whose cells were last used longest ago.
    const auto findFree = [&]() -> std::optional<std::vector<int>> {
        for (const Cell& first : cells) {
            auto members = BlockAt(first, across, down);
            if (members && std::ranges::all_of(*members, isFree))
                return members;
        }
        return std::nullopt;
    };
    std::optional<std::vector<int>> chosen = findFree();
    if (!chosen && !IsLargest())
        return std::nullopt;
    std::vector<int> emptied;
    if (!chosen) {
        std::uint64_t stalest = frame;
        for (const Cell& first : cells) {
            auto members = BlockAt(first, across, down);
            if (!members)
                continue;
            // A candidate is as fresh as its most recently used cell, so one busy cell protects
            // all of it.
            std::uint64_t lastUsed = 0;
            for (const int member : *members)
                lastUsed = std::max(lastUsed, cells[static_cast<std::size_t>(member)].used);
            if (lastUsed + 1 < frame && (!chosen || lastUsed < stalest)) {
                chosen = std::move(members);
                stalest = lastUsed;
            }
        }
        if (!chosen)
            return std::nullopt;
        // Several members may belong to one old block. The first call frees that block entirely,
        // and later calls find bare cells and note nothing.
        for (const int member : *chosen)
            Empty(member, emptied);
    }

    const int head = chosen->front();
    for (const int member : *chosen) {
        Cell& cell = cells[static_cast<std::size_t>(member)];
        // Marked as full so that PlaceIn can open no shelf for small pictures inside the block.
        cell.filled = CellSize;
        cell.block = head;
        cell.used = frame;
    }
    Cell& first = cells[static_cast<std::size_t>(head)];
    first.members = std::move(*chosen);
    return Slot{.x = first.x, .y = first.y, .cell = head, .emptiedCells = std::move(emptied)};
}

void AtlasPacker::Empty(int cell, std::vector<int>& emptied)
{
    Cell& it = cells[static_cast<std::size_t>(cell)];
    if (it.block < 0) {
        if (it.filled > 0 && std::ranges::find(emptied, cell) == emptied.end())
            emptied.push_back(cell);
        // Resets all but the position, including the time of last use.
        it = {.x = it.x, .y = it.y};
        return;
    }
    const int head = it.block;
    emptied.push_back(head);
    // Taken out first, since the loop also resets the head cell and with it the list being walked.
    const std::vector<int> members = std::move(cells[static_cast<std::size_t>(head)].members);
    for (const int member : members) {
        Cell& old = cells[static_cast<std::size_t>(member)];
        old = {.x = old.x, .y = old.y};
    }
}

// Puts the picture on the first shelf that suits it, or opens a new one below the others. `cell`
// must be an element of `cells`, as its number is computed from its address.
std::optional<AtlasPacker::Slot> AtlasPacker::PlaceIn(
    Cell& cell, int width, int height, std::uint64_t frame)
{
    constexpr int ShelfStep = 8;
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(cell.shelves, [&](const Shelf& candidate) {
        // A height of 20 rounds up to 24 and accepts shelves from 20 to 32 high, so that low
        // pictures do not waste tall shelves.
        return candidate.height >= height && candidate.height <= shelfHeight * 4 / 3 &&
            candidate.filled + width <= CellSize;
    });
    if (shelf == cell.shelves.end()) {
        if (cell.filled + shelfHeight > CellSize)
            return std::nullopt;
        shelf = cell.shelves.insert(cell.shelves.end(), {cell.filled, shelfHeight, 0});
        // A cell's `filled` counts downward over its shelves, a shelf's `filled` counts across.
        cell.filled += shelfHeight;
    }
    Slot slot{cell.x + shelf->filled, cell.y + shelf->y, static_cast<int>(&cell - cells.data())};
    shelf->filled += width;
    cell.used = frame;
    return slot;
}
