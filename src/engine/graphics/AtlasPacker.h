#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// Finds room in the one atlas texture. The texture is a grid of cells, each filled shelf by
/// shelf; when all are full, the cell that has gone unused for longest is emptied.
class AtlasPacker {
public:
    static constexpr int CellSize = 512;

    struct Slot {
        int x = 0;
        int y = 0;
        int cell = 0;
        bool emptiedCell = false; ///< whatever lay in this cell before is gone
    };

    explicit AtlasPacker(int textureSize);

    /// None when the picture is larger than a cell, or every cell is in use around `frame`.
    std::optional<Slot> Allocate(int width, int height, std::uint64_t frame);
    void Touch(int cell, std::uint64_t frame)
    {
        cells[static_cast<std::size_t>(cell)].used = frame;
    }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int filled = 0;
    };
    struct Cell {
        std::vector<Shelf> shelves;
        int filled = 0;
        std::uint64_t used = 0;
    };

    std::optional<Slot> PlaceIn(Cell& cell, int width, int height, std::uint64_t frame);

    int cellsPerRow;
    std::vector<Cell> cells;
};
