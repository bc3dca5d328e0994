/*
 * Packs pictures into a texture divided into square cells and checks where they land, when the
 * texture grows and which cells are emptied. A free place is used first; a small picture may then
 * make the texture grow, and only at full size is a cell emptied that has not been used lately.
 * Each call passes a frame number, and cells used in the current or previous frame are treated as
 * still on screen. A picture larger than a cell takes a whole block of cells and never causes
 * growth.
 */
#include "engine/graphics/AtlasPacker.h"

#include "engine/base/Random.h"
#include "engine/base/Rect.h"

#include <gtest/gtest.h>

TEST(AtlasPacker, NeverOverlapsWhatIsStillThere)
{
    struct Sizes {
        int firstWidth, firstHeight, width, height;
    };
    for (const auto& [firstWidth, firstHeight, width, height] :
        {Sizes{1024, 1024, 1024, 1024}, Sizes{512, 512, 2048, 2048}, Sizes{512, 512, 2048, 1024},
            Sizes{1024, 512, 4096, 4096}}) {
        SCOPED_TRACE(testing::Message()
            << firstWidth << "x" << firstHeight << " to " << width << "x" << height);
        AtlasPacker packer(firstWidth, firstHeight, width, height);
        EXPECT_EQ((std::pair{packer.TextureWidth(), packer.TextureHeight()}),
            (std::pair{firstWidth, firstHeight}));
        Random random;
        std::vector<std::pair<int, Rect>> placed;
        int blocks = 0;
        int longBlocks = 0;
        for (std::uint64_t frame = 0; frame < 4000; frame += 2) {
            // Now and then a picture that needs a block of cells, square or long and narrow.
            const int kind = random.Range(0, 20);
            // Kind 0 may reach two cells each way, kind 1 below is always longer than one cell,
            // and the other kinds stay small enough to share a cell.
            const int most = kind == 0 ? 2 * AtlasPacker::CellSize : 200;
            int pictureWidth = random.Range(1, most), pictureHeight = random.Range(1, most);
            if (kind == 1) {
                pictureWidth = random.Range(1, AtlasPacker::CellSize);
                pictureHeight = random.Range(
                    AtlasPacker::CellSize + 1, AtlasPacker::BlockCells * AtlasPacker::CellSize);
                if (random.Range(0, 2) == 0)
                    std::swap(pictureWidth, pictureHeight);
            }
            const auto sizeBefore = std::pair{packer.TextureWidth(), packer.TextureHeight()};
            const auto slot = packer.Allocate(pictureWidth, pictureHeight, frame);
            const bool isBlock =
                pictureWidth > AtlasPacker::CellSize || pictureHeight > AtlasPacker::CellSize;
            // A block may be refused when no suitable cells can be had, whereas a small picture
            // must always find a place.
            if (isBlock && !slot)
                continue;
            ASSERT_TRUE(slot);
            blocks += isBlock;
            longBlocks += isBlock && kind == 1;
            const auto size = std::pair{packer.TextureWidth(), packer.TextureHeight()};
            // Growth goes straight to the largest size, and without it the size must not change.
            EXPECT_EQ(size, (slot->grew ? std::pair{width, height} : sizeBefore));
            EXPECT_FALSE(isBlock && slot->grew);
            // Pictures in emptied cells are gone and have to be forgotten before the overlap
            // check. A block is recorded, and reported as emptied, under its first cell alone.
            std::erase_if(placed,
                [&](const auto& old) { return std::ranges::count(slot->emptiedCells, old.first); });
            const Rect area{
                float(slot->x), float(slot->y), float(pictureWidth), float(pictureHeight)};
            // The intersection equals the area only if the picture lies wholly inside the texture.
            ASSERT_EQ(area.Intersection({0, 0, float(size.first), float(size.second)}), area);
            for (const auto& [cell, other] : placed)
                ASSERT_FALSE(area.Overlaps(other));
            placed.emplace_back(slot->cell, area);
        }
        EXPECT_EQ(
            (std::pair{packer.TextureWidth(), packer.TextureHeight()}), (std::pair{width, height}));
        // Guards against a run in which nearly all blocks were refused and the checks above proved
        // little.
        EXPECT_GT(blocks, 10);
        // A row of up to four fits in each of these but the smallest.
        if (width > 1024)
            EXPECT_GT(longBlocks, 5);
    }
}

TEST(AtlasPacker, GrowsToItsLargestBeforeItEmptiesACell)
{
    // Straight from its first size to its largest, past the size between.
    AtlasPacker packer(512, 2048);
    EXPECT_FALSE(packer.Allocate(512, 512, 1)->grew);
    const auto second = packer.Allocate(512, 512, 1);
    ASSERT_TRUE(second && second->grew && second->emptiedCells.empty());
    EXPECT_EQ(packer.TextureWidth(), 2048);
    // The first picture keeps its place at the origin, and the second goes beside it in the larger
    // texture.
    EXPECT_EQ((std::pair{second->x, second->y}), (std::pair{512, 0}));
    // 2048 / 512 gives four cells each way, sixteen in all, of which two are taken.
    for (int cell = 2; cell < 16; ++cell) {
        const auto slot = packer.Allocate(512, 512, 1);
        ASSERT_TRUE(slot && !slot->grew && slot->emptiedCells.empty()) << cell;
    }
    // Everything was used in frame 1, just one frame ago, so nothing may be emptied yet. By frame
    // 5 it may.
    EXPECT_FALSE(packer.Allocate(8, 8, 2));
    const auto emptied = packer.Allocate(8, 8, 5);
    EXPECT_TRUE(emptied && !emptied->emptiedCells.empty() && !emptied->grew);
    EXPECT_EQ(packer.TextureWidth(), 2048);
}

TEST(AtlasPacker, EmptiesTheStalestCellButNoneThatIsOnScreen)
{
    AtlasPacker packer(1024);
    for (int cell = 0; cell < 4; ++cell)
        packer.Allocate(512, 512, 1);
    EXPECT_FALSE(packer.Allocate(8, 8, 2));
    // Leaves cell 2 with frame 1 as its last use, so it is the stalest.
    for (const int cell : {0, 1, 3})
        packer.Touch(cell, 9);
    EXPECT_EQ(packer.Allocate(8, 8, 10)->cell, 2);
}

TEST(AtlasPacker, APictureLargerThanACellTakesABlockOfFreeCellsAndNeverGrowsTheTexture)
{
    AtlasPacker growing(1024, 2048);
    growing.Allocate(8, 8, 1);
    // Needs two cells each way, but the small picture holds one of the four. The texture could
    // still grow, yet a block does not make it.
    EXPECT_FALSE(growing.Allocate(600, 600, 1));
    // Two cells side by side are enough here; the upper row is partly taken, so it lands in the
    // lower one.
    const auto wide = growing.Allocate(1000, 400, 1);
    ASSERT_TRUE(wide);
    EXPECT_EQ((std::pair{wide->x, wide->y}), (std::pair{0, 512}));
    EXPECT_EQ(growing.TextureWidth(), 1024);
    // Its cells are its own: small pictures go elsewhere, and make the texture grow.
    EXPECT_EQ(growing.Allocate(512, 512, 1)->x, 512);
    EXPECT_TRUE(growing.Allocate(512, 512, 1)->grew);
    // Three cells by two is neither a square block nor a single row, so it is refused at any
    // texture size.
    EXPECT_FALSE(growing.Allocate(1025, 600, 1));
    // Small pictures make it grow from its first size straight to its largest, for a size between
    // would stay behind in the driver; a block then finds its free cells there.
    AtlasPacker grown(512, 2048);
    grown.Allocate(512, 512, 1);
    ASSERT_TRUE(grown.Allocate(512, 512, 1)->grew);
    EXPECT_EQ(grown.TextureWidth(), 2048);
    const auto past = grown.Allocate(600, 600, 1);
    ASSERT_TRUE(past && !past->grew && past->emptiedCells.empty());
    // The first two cells of the top row are taken, so the block starts at the third. The next
    // small picture finds that row full and goes to the second.
    EXPECT_EQ((std::pair{past->x, past->y}), (std::pair{1024, 0}));
    const auto after = grown.Allocate(512, 512, 1);
    EXPECT_EQ((std::pair{after->x, after->y}), (std::pair{0, 512}));

    // At its largest, the block unused for longest is emptied, all of it at once.
    AtlasPacker full(1024);
    ASSERT_EQ(full.Allocate(1000, 1000, 1)->cell, 0);
    EXPECT_FALSE(full.Allocate(8, 8, 2));
    const auto small = full.Allocate(8, 8, 5);
    ASSERT_TRUE(small);
    // The block covered four cells but is reported once, by its first. The loop below shows that
    // its other three became free too.
    EXPECT_EQ(small->emptiedCells, std::vector<int>{0});
    for (const int cell : {1, 2, 3})
        EXPECT_EQ(full.Allocate(512, 512, 5)->cell, cell);
    // All four cells were used in frame 5, so in frame 6 no pair may be emptied.
    EXPECT_FALSE(full.Allocate(600, 8, 6));
    // Keeps the upper row on screen, which leaves cells 2 and 3 as the only pair that can be
    // emptied in frame 8.
    full.Touch(0, 7);
    const auto block = full.Allocate(600, 8, 8);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->emptiedCells, (std::vector<int>{2, 3}));
    EXPECT_EQ((std::pair{block->x, block->y}), (std::pair{0, 512}));
    full.Touch(block->cell, 20);
    const auto stalest = full.Allocate(512, 512, 21);
    ASSERT_TRUE(stalest);
    // Last uses are now frame 7 for cell 0, frame 5 for cell 1 and frame 20 for the block.
    EXPECT_EQ(stalest->cell, 1);
    EXPECT_EQ(stalest->emptiedCells, std::vector<int>{1});
}

TEST(AtlasPacker, ALongNarrowPictureTakesARowOrColumnOfUpToFourCells)
{
    // A beam of light drawn tall is far taller than two cells, but no larger than a square block.
    struct Case {
        int width, height;
        bool fits;
        int x, y;
    };
    // With cells of 512, 1448 needs three in a line and 2048 four. 2049 would need five, and 600
    // by 1100 would need two by three, so both are refused.
    for (const auto& [width, height, fits, x, y] :
        {Case{362, 1448, true, 0, 0}, Case{258, 2048, true, 0, 0}, Case{1448, 362, true, 0, 0},
            Case{258, 2049, false}, Case{600, 1100, false}, Case{1000, 1000, true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        AtlasPacker packer(2048);
        const auto slot = packer.Allocate(width, height, 1);
        ASSERT_EQ(slot.has_value(), fits);
        if (!fits)
            continue;
        EXPECT_EQ((std::pair{slot->x, slot->y}), (std::pair{x, y}));
        // Its cells are its own: the next picture goes beside them.
        const auto next = packer.Allocate(512, 512, 1);
        ASSERT_TRUE(next);
        const Rect taken{0, 0, float(width), float(height)};
        EXPECT_FALSE(taken.Overlaps({float(next->x), float(next->y), 512, 512}));
    }
}
