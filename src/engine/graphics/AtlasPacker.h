#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// Finds room in the one atlas texture. The texture is a grid of cells, each filled shelf by
/// shelf. When all are full the texture grows from its first size straight to the largest, which
/// may be wider than it is tall, and
/// after that the cell that has gone unused for longest is emptied. (A size between the two would
/// stay behind: the graphics driver keeps a texture that was drawn into for as long as no other of
/// its size is drawn into, and the atlas is drawn into once, when it grows.) A picture larger than
/// a cell takes a block of up to four free cells to itself (two by two, or a row or column of up
/// to four for a long, narrow one such as a beam of light), or, once the texture is at its
/// largest, the block that has gone unused for longest; it never makes the texture grow, and until
/// small pictures have, one that finds no free cells takes a texture of its own.
class AtlasPacker {
public:
    static constexpr int CellSize = 512;
    /// The most cells in a block, whatever its shape.
    static constexpr int BlockCells = 4;

    struct Slot {
        int x = 0;
        int y = 0;
        int cell = 0;                  ///< the first of a block's
        std::vector<int> emptiedCells; ///< whatever lay in these cells before is gone
        bool grew = false; ///< the texture is larger now, and all that it held stays put
    };

    explicit AtlasPacker(int textureSize) : AtlasPacker(textureSize, textureSize) {}
    AtlasPacker(int textureSize, int largestSize)
        : AtlasPacker(textureSize, largestSize, largestSize)
    {
    }
    /// Starts square, `textureSize` on a side, and grows to `largestWidth` by `largestHeight`.
    AtlasPacker(int textureSize, int largestWidth, int largestHeight)
        : AtlasPacker(textureSize, textureSize, largestWidth, largestHeight)
    {
    }
    /// Starts at `firstWidth` by `firstHeight`, and grows to `largestWidth` by `largestHeight`.
    AtlasPacker(int firstWidth, int firstHeight, int largestWidth, int largestHeight);

    /// None when the picture is larger than a block, when no cells are free of use around `frame`,
    /// or when a block would find room only in a larger texture while it is at its first size.
    std::optional<Slot> Allocate(int width, int height, std::uint64_t frame);
    /// Marks the cell, or the block that it starts, as used in `frame`.
    void Touch(int cell, std::uint64_t frame);
    /// The texture's size, in pixels.
    int TextureWidth() const { return textureWidth; }
    int TextureHeight() const { return textureHeight; }
    /// Cells that hold anything, blocks' cells among them.
    int UsedCells() const;
    /// Pixels that the cells' shelves and blocks have handed out.
    std::int64_t UsedPixels() const;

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
        int block = -1;           ///< the first cell of the block that holds it, if any
        std::vector<int> members; ///< of the block that it starts
    };

    bool IsLargest() const
    {
        return textureWidth == largestWidth && textureHeight == largestHeight;
    }
    /// Adds the cells of a texture of this size that lie outside the present one.
    void AddCells(int width, int height);
    std::optional<Slot> PlaceIn(Cell& cell, int width, int height, std::uint64_t frame);
    std::optional<Slot> AllocateBlock(int width, int height, std::uint64_t frame);
    /// The cells of the block of this many that starts at the cell, or none where it does not fit.
    std::optional<std::vector<int>> BlockAt(const Cell& first, int across, int down) const;
    /// Empties the cell, and the whole block that it is part of, and notes what was there.
    void Empty(int cell, std::vector<int>& emptied);

    int textureWidth = 0;
    int textureHeight = 0;
    int largestWidth;
    int largestHeight;
    std::vector<Cell> cells;
};
