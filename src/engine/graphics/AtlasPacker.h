#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// Finds room in the one atlas texture. The texture is a grid of cells, each filled shelf by
/// shelf. When all are full the texture doubles its side, up to the largest size, and after that
/// the cell that has gone unused for longest is emptied.
class AtlasPacker {
public:
    static constexpr int CellSize = 512;

    struct Slot {
        int x = 0;
        int y = 0;
        int cell = 0;
        bool emptiedCell = false; ///< whatever lay in this cell before is gone
        bool grew = false;        ///< the texture is larger now, and all that it held stays put
    };

    explicit AtlasPacker(int textureSize) : AtlasPacker(textureSize, textureSize) {}
    AtlasPacker(int textureSize, int largestSize);

    /// None when the picture is larger than a cell, or every cell is in use around `frame`.
    std::optional<Slot> Allocate(int width, int height, std::uint64_t frame);
    void Touch(int cell, std::uint64_t frame)
    {
        cells[static_cast<std::size_t>(cell)].used = frame;
    }
    /// The side of the texture, in pixels.
    int TextureSize() const { return textureSize; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int filled = 0;
    };
    struct Cell {
        int x = 0;
        int y = 0;
        std::vector<Shelf> shelves;
        int filled = 0;
        std::uint64_t used = 0;
    };

    /// Adds the cells of a texture of this side that lie outside the present one.
    void AddCells(int side);
    std::optional<Slot> PlaceIn(Cell& cell, int width, int height, std::uint64_t frame);

    int textureSize = 0;
    int largestSize;
    std::vector<Cell> cells;
};
