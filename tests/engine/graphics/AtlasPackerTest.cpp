#include "engine/graphics/AtlasPacker.h"

#include "engine/base/Random.h"
#include "engine/base/Rect.h"

#include <gtest/gtest.h>

TEST(AtlasPacker, NeverOverlapsWhatIsStillThere)
{
    for (const auto& [first, largest] : {std::pair{1024, 1024}, std::pair{512, 2048}}) {
        AtlasPacker packer(first, largest);
        Random random;
        std::vector<std::pair<int, Rect>> placed;
        for (std::uint64_t frame = 0; frame < 4000; frame += 2) {
            const int width = random.Range(1, 200), height = random.Range(1, 200);
            const int sizeBefore = packer.TextureSize();
            const auto slot = packer.Allocate(width, height, frame);
            ASSERT_TRUE(slot);
            EXPECT_EQ(packer.TextureSize(), slot->grew ? sizeBefore * 2 : sizeBefore);
            if (slot->emptiedCell)
                std::erase_if(placed, [&](const auto& old) { return old.first == slot->cell; });
            const auto side = float(packer.TextureSize());
            const Rect area{float(slot->x), float(slot->y), float(width), float(height)};
            ASSERT_EQ(area.Intersection({0, 0, side, side}), area);
            for (const auto& [cell, other] : placed)
                ASSERT_FALSE(area.Overlaps(other));
            placed.emplace_back(slot->cell, area);
        }
        EXPECT_EQ(packer.TextureSize(), largest);
    }
}

TEST(AtlasPacker, DoublesItsSideBeforeItEmptiesACell)
{
    AtlasPacker packer(512, 1024);
    EXPECT_FALSE(packer.Allocate(512, 512, 1)->grew);
    const auto second = packer.Allocate(512, 512, 1);
    ASSERT_TRUE(second && second->grew && !second->emptiedCell);
    EXPECT_EQ(packer.TextureSize(), 1024);
    EXPECT_EQ((std::pair{second->x, second->y}), (std::pair{512, 0}));
    packer.Allocate(512, 512, 1);
    packer.Allocate(512, 512, 1);
    EXPECT_FALSE(packer.Allocate(8, 8, 2));
    const auto emptied = packer.Allocate(8, 8, 5);
    EXPECT_TRUE(emptied && emptied->emptiedCell && !emptied->grew);
    EXPECT_EQ(packer.TextureSize(), 1024);
}

TEST(AtlasPacker, EmptiesTheStalestCellButNoneThatIsOnScreen)
{
    AtlasPacker packer(1024);
    for (int cell = 0; cell < 4; ++cell)
        packer.Allocate(512, 512, 1);
    EXPECT_FALSE(packer.Allocate(8, 8, 2));
    for (const int cell : {0, 1, 3})
        packer.Touch(cell, 9);
    EXPECT_EQ(packer.Allocate(8, 8, 10)->cell, 2);
}
