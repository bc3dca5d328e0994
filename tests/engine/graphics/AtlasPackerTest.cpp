#include "engine/graphics/AtlasPacker.h"

#include "engine/base/Random.h"
#include "engine/base/Rect.h"

#include <gtest/gtest.h>

TEST(AtlasPacker, NeverOverlapsWhatIsStillThere)
{
    AtlasPacker packer(1024);
    Random random;
    std::vector<std::pair<int, Rect>> placed;
    for (std::uint64_t frame = 0; frame < 4000; frame += 2) {
        const int width = random.Range(1, 200), height = random.Range(1, 200);
        const auto slot = packer.Allocate(width, height, frame);
        ASSERT_TRUE(slot);
        if (slot->emptiedCell)
            std::erase_if(placed, [&](const auto& old) { return old.first == slot->cell; });
        const Rect area{float(slot->x), float(slot->y), float(width), float(height)};
        ASSERT_EQ(area.Intersection({0, 0, 1024, 1024}), area);
        for (const auto& [cell, other] : placed)
            ASSERT_FALSE(area.Overlaps(other));
        placed.emplace_back(slot->cell, area);
    }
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
