#include "battle/hud/NumberPlaces.h"
#include "engine/scene/Clock.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

/// The same stream of chance on every machine.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : state(seed) {}
    /// From 0 up to but not including `count`.
    int Below(int count)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(count));
    }
    float Between(float least, float most)
    {
        return least + (most - least) * static_cast<float>(Below(1 << 16)) / (1 << 16);
    }

private:
    std::uint64_t state;
};

/// What a crowd of numbers came to: a fingerprint of every place and replacement, and how often
/// each way of placing was taken.
struct Outcome {
    std::uint64_t fingerprint = 14695981039346656037ULL;
    int unmoved = 0;
    int moved = 0;
    int farAway = 0;
    int replaced = 0;
    int dropped = 0;

    void Mix(std::uint64_t value) { fingerprint = (fingerprint ^ value) * 1099511628211ULL; }
};

/// Hits fall on a few spots of the field, several a frame, for `frames` frames; the numbers of a
/// frame are given again in the next, each at its age, as the screen does.
Outcome PlayCrowd(std::uint64_t seed, const Rect& field, int frames, int hitsPerFrame)
{
    struct Shown {
        NumberFlight flight;
        int frame;
    };
    Chance chance(seed);
    NumberPlaces places;
    std::vector<Shown> shown;
    Outcome outcome;
    const std::array<Vec2, 3> spots{Vec2{360, 620}, Vec2{200, 900}, Vec2{560, 380}};
    for (int frame = 0; frame < frames; ++frame) {
        places.Begin(field);
        std::erase_if(shown, [&](const Shown& number) {
            return static_cast<float>((frame - number.frame) * Clock::FrameSeconds) >=
                NumberFlight::FadeSeconds;
        });
        // Each is known by the order in which it was given.
        std::vector<std::size_t> byId;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            places.Add(shown[i].flight,
                static_cast<float>((frame - shown[i].frame) * Clock::FrameSeconds));
            byId.push_back(i);
        }
        std::vector<bool> gone(shown.size());
        for (int hit = 0; hit < hitsPerFrame; ++hit) {
            const Vec2 spot = spots[chance.Below(static_cast<int>(spots.size()))];
            const bool isCritical = chance.Below(3) == 0;
            const NumberFlight asked{
                .start = spot + Vec2{chance.Between(-90, 90), chance.Between(-60, 60)},
                .size = {chance.Between(36, 96), isCritical ? 35.f : 25.f},
                .isCritical = isCritical};
            const auto placed = places.Place(asked);
            byId.push_back(shown.size());
            for (const std::size_t id : placed.replaced) {
                outcome.Mix(id);
                gone[byId.at(id)] = true;
                ++outcome.replaced;
            }
            if (!placed.flight) {
                outcome.Mix(0xdead);
                ++outcome.dropped;
                byId.back() = static_cast<std::size_t>(-1);
                continue;
            }
            const Vec2 by = placed.flight->start - asked.start;
            outcome.Mix(std::bit_cast<std::uint32_t>(placed.flight->start.x));
            outcome.Mix(std::bit_cast<std::uint32_t>(placed.flight->start.y));
            if (by == Vec2{})
                ++outcome.unmoved;
            else if (std::abs(by.x) > 6 * 0.55f * asked.size.x ||
                std::abs(by.y) > 6 * 0.9f * asked.size.y * 3)
                ++outcome.farAway;
            else
                ++outcome.moved;
            shown.push_back({*placed.flight, frame});
            gone.push_back(false);
        }
        for (std::size_t i = gone.size(); i-- > 0;)
            if (gone[i])
                shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return outcome;
}

constexpr Rect Field{6, 200, 708, 1074};

// The places are found by a search that is made quicker from time to time; the numbers must go
// where they always went, to the last bit, so that the same seed shows the same screen.
TEST(NumberPlaces, ACrowdGoesWhereItAlwaysWent)
{
    const Outcome outcome = PlayCrowd(1, Field, 900, 4);
    EXPECT_EQ(outcome.fingerprint, 0x96e990da0c700288ULL);
    // Every way of placing a number was taken: where it was asked for, near it, beside others
    // farther off, in the place of fading ones, and none.
    EXPECT_EQ(outcome.unmoved, 15);
    EXPECT_EQ(outcome.moved, 2355);
    EXPECT_EQ(outcome.farAway, 259);
    EXPECT_EQ(outcome.replaced, 2169);
    EXPECT_EQ(outcome.dropped, 971);
}

TEST(NumberPlaces, AFieldTooSmallForTheCrowdKeepsItsPlaces)
{
    const Outcome outcome = PlayCrowd(2, {150, 450, 420, 300}, 300, 3);
    EXPECT_EQ(outcome.fingerprint, 0x5579f7b8c92ac5cdULL);
    EXPECT_EQ(outcome.dropped, 699);
}

// Places beside others that lie as far from where a number was asked for are tried in the order
// they always were; this crowd meets such a tie.
TEST(NumberPlaces, PlacesBesideOthersAsFarOffAreTriedInTheOrderTheyAlwaysWere)
{
    EXPECT_EQ(PlayCrowd(30, Field, 300, 4).fingerprint, 0x09e89a97ed76ef92ULL);
}

// A number pushed in from the field's edge stands, for those placed after it, where it is shown, to
// the last bit; so one asked for right beside it, its box ending where the other's begins, keeps
// its place.
TEST(NumberPlaces, OneAskedForRightBesideANumberPushedInFromTheEdgeKeepsItsPlace)
{
    struct Case {
        Vec2 pushed;
        float pushedWidth;
        float besideY;
        float besideWidth;
    };
    for (const Case& c : {Case{{726.405029f, 923.61145f}, 32.1813354f, 922.19574f, 66.4039307f},
             Case{{755.948486f, 387.808228f}, 30.2719116f, 388.568726f, 53.4015198f},
             Case{{748.640137f, 815.080261f}, 65.7130737f, 810.656738f, 43.3609314f}}) {
        NumberPlaces places;
        places.Begin(Field);
        const auto pushed = places.Place({.start = c.pushed, .size = {c.pushedWidth, 25}});
        ASSERT_TRUE(pushed.flight);
        ASSERT_LT(pushed.flight->start.x, c.pushed.x);
        const float besideX = pushed.flight->start.x -
            (c.pushedWidth + NumberPlaces::Spacing.x) / 2 -
            (c.besideWidth + NumberPlaces::Spacing.x) / 2;
        const NumberFlight beside{.start = {besideX, c.besideY}, .size = {c.besideWidth, 25}};
        const auto placed = places.Place(beside);
        ASSERT_TRUE(placed.flight);
        EXPECT_EQ(placed.flight->start, beside.start) << c.pushed.x;
    }
}

} // namespace
