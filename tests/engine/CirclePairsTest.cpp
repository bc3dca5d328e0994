#include "engine/physics/CirclePairs.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs EveryOverlap(const std::vector<Circle>& circles)
{
    Pairs pairs;
    for (int a = 0; a < std::ssize(circles); ++a)
        for (int b = a + 1; b < std::ssize(circles); ++b)
            if (CirclesOverlap(circles[a], circles[b]))
                pairs.emplace_back(a, b);
    return pairs;
}

Pairs Sorted(std::span<const CirclePairs::Pair> found)
{
    Pairs pairs;
    for (const auto& [first, second] : found)
        pairs.emplace_back(first, second);
    std::ranges::sort(pairs);
    return pairs;
}

TEST(CirclePairs, FindsWhatTryingEveryPairFindsAndEachOnce)
{
    constexpr float Wide = 4;
    struct Crowd {
        int count;
        float spread;
        float smallest;
        float largest;
        int wideOnes;
    };
    // Loose and packed fields, one size and many, far from the origin, thinly spread over a great
    // area, and wide circles among them.
    const Crowd crowds[] = {
        {2, 1, 0.5f, 0.5f, 0},
        {60, 12, 0.4f, 0.4f, 0},
        {400, 6, 0.2f, 0.9f, 0},
        {300, 30, 0.1f, 2.5f, 3},
        {50, 3, 0.4f, 0.4f, 2},
        {40, 5000, 0.5f, 0.5f, 0},
        {30, 40, 0.3f, 0.3f, 1},
    };
    Random random(5);
    CirclePairs finder;
    for (const Crowd& crowd : crowds) {
        for (const Vec2 origin : {Vec2{}, Vec2{-1000, 350}}) {
            std::vector<Circle> circles;
            for (int i = 0; i < crowd.count; ++i) {
                const Vec2 at{random.Range(-crowd.spread, crowd.spread),
                    random.Range(-crowd.spread, crowd.spread)};
                circles.push_back({origin + at, random.Range(crowd.smallest, crowd.largest)});
            }
            for (int i = 0; i < crowd.wideOnes; ++i)
                circles[i * 7 % crowd.count].radius = Wide + static_cast<float>(i);
            // Two on the very same spot, and two that only touch.
            circles.push_back(circles.front());
            circles.push_back(
                {circles.front().center + Vec2{circles.front().radius + 0.5f, 0}, 0.5f});

            const Pairs found = Sorted(finder.Find(circles, Wide));
            EXPECT_EQ(found, EveryOverlap(circles)) << crowd.count << " circles";
            EXPECT_EQ(std::ranges::adjacent_find(found), found.end());
        }
    }
}

TEST(CirclePairs, ACrowdInLinesFindsWhatTryingEveryPairFinds)
{
    // Enough to be swept row by row: circles on one vertical line, many at the very same x and
    // some on the very same spot; a row of circles that only touch, laid along a row's edge; and
    // a diagonal across many rows.
    std::vector<Circle> circles;
    for (int i = 0; i < 150; ++i)
        circles.push_back({{2.5f, static_cast<float>(i % 50) * 0.3f}, 0.4f});
    for (int i = 0; i < 100; ++i)
        circles.push_back({{static_cast<float>(i) * 0.5f - 20, 0.808f * 3}, 0.25f});
    for (int i = 0; i < 80; ++i)
        circles.push_back({{static_cast<float>(i) * 0.55f, static_cast<float>(i) * 0.55f}, 0.4f});
    // In no order along the lines.
    Random random(3);
    for (int i = std::ssize(circles) - 1; i > 0; --i)
        std::swap(circles[static_cast<std::size_t>(i)],
            circles[static_cast<std::size_t>(random.Range(0, i))]);
    CirclePairs finder;
    const Pairs found = Sorted(finder.Find(circles, 4));
    EXPECT_EQ(found, EveryOverlap(circles));
    EXPECT_EQ(std::ranges::adjacent_find(found), found.end());
}

TEST(CirclePairs, OddCrowdsFindWhatTryingEveryPairFinds)
{
    // A few and a crowd, packed by the origin, where circles with no place share a cell with the
    // others; and circles of no size so close together that their distances square to nothing.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr float tiny = std::numeric_limits<float>::min();
    Random random(11);
    CirclePairs finder;
    for (const int count : {60, 300}) {
        std::vector<Circle> placeless;
        for (int i = 0; i < count; ++i) {
            Circle circle{{random.Range(-0.5f, 3.0f), random.Range(-0.5f, 3.0f)}, 0.4f};
            if (i % 7 == 3)
                circle.center.x = nan;
            if (i % 11 == 5)
                circle.center.y = nan;
            if (i % 13 == 2)
                circle.center.x = i % 2 == 0 ? infinity : -infinity;
            placeless.push_back(circle);
        }
        std::vector<Circle> sizeless;
        for (int i = 0; i < count; ++i)
            sizeless.push_back(
                {{random.Range(0.0f, 3.0f) * tiny, static_cast<float>(i % 3) * tiny}, 0});
        for (const auto& circles : {placeless, sizeless}) {
            const Pairs found = Sorted(finder.Find(circles, 4));
            EXPECT_EQ(found, EveryOverlap(circles)) << count << " circles";
            EXPECT_EQ(std::ranges::adjacent_find(found), found.end());
        }
    }
}

TEST(CirclePairs, FewOrApartFindNothing)
{
    CirclePairs finder;
    EXPECT_TRUE(finder.Find(std::vector<Circle>{}, 4).empty());
    EXPECT_TRUE(finder.Find(std::vector<Circle>{{{0, 0}, 1}}, 4).empty());
    EXPECT_TRUE(finder.Find(std::vector<Circle>{{{0, 0}, 1}, {{2.01f, 0}, 1}}, 4).empty());
    EXPECT_EQ(finder.Find(std::vector<Circle>{{{0, 0}, 0}, {{0, 0}, 0}}, 4).size(), 1);
}

} // namespace
