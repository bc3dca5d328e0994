#include "engine/graphics/BoxCorner.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BoxCorner, ThePictureHoldsTheCoverageAtEachStepFromTheOuterEdges)
{
    const BoxCorner::Shape shapes[] = {
        {12.5f, {0, 1}},                // a plain box's soft edge
        {0.5f, {0, 1}},                 // square corners
        {30, {0, 20}},                  // a wide blur
        {6, {0, 1}, {3.25f, 4.25f}, 1}, // an outline under an opaque fill
        {6, {0, 1}, {3.25f, 4.25f}, 0}, // and with nothing inside
        {2, {3, 4}},                    // a fill that starts deeper than the curve
    };
    for (const BoxCorner::Shape& shape : shapes) {
        SCOPED_TRACE(shape.radius);
        const Bitmap picture = BoxCorner::Rasterise(BoxCorner::Code(shape));
        const int detail = BoxCorner::Detail(BoxCorner::Read(BoxCorner::Code(shape)));
        const int side = BoxCorner::Reach(shape) * detail + 1;
        ASSERT_EQ(picture.width, side);
        ASSERT_EQ(picture.height, side);
        int wrong = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const float step = 1.f / float(detail);
                const float want = std::clamp(
                    BoxCorner::Coverage(shape, float(x) * step, float(y) * step), 0.f, 1.f);
                const std::uint32_t pixel = picture.At(x, y);
                wrong += std::abs(float(pixel >> 24) - want * 255) > 0.5f ||
                    (pixel & 0xff) != pixel >> 24;
            }
        }
        EXPECT_EQ(wrong, 0);
        // Past its reach the edge no longer curves, and the middle is covered or, in a ring, not.
        const float middle = BoxCorner::Coverage(shape, 100, 100);
        EXPECT_EQ(picture.At(side - 1, side - 1) >> 24, std::lround(middle * 255));
        EXPECT_EQ(picture.At(side - 1, 0), picture.At(side - 2, 0));
    }
}

TEST(BoxCorner, CoverageRisesAndFallsWhereTheShapeSays)
{
    // A ring from 0 to 1 pixel in, giving way to a fill between 3 and 4.
    const BoxCorner::Shape ring{6, {0, 1}, {3, 4}, 0};
    struct Case {
        float depth; ///< along a straight edge
        float coverage;
    };
    for (const Case it : {Case{0, 0}, {0.5f, 0.5f}, {1, 1}, {2, 1}, {3.5f, 0.5f}, {4, 0}, {9, 0}})
        EXPECT_NEAR(BoxCorner::Coverage(ring, 50, it.depth), it.coverage, 1e-5f) << it.depth;
    // Under an opaque fill the ring stays whole until the fill covers the pixel.
    EXPECT_NEAR(BoxCorner::Coverage({6, {0, 1}, {3, 4}, 1}, 50, 3.5f), 1, 1e-5f);
    // Round the corner it curves: the diagonal leaves the outer edge's circle at 6 - 6/√2 in.
    const float onCircle = 6 - 6 / std::sqrt(2.f);
    EXPECT_NEAR(BoxCorner::Coverage(ring, onCircle, onCircle), 0, 1e-4f);
    EXPECT_NEAR(BoxCorner::Coverage(
                    ring, onCircle + 0.5f / std::sqrt(2.f), onCircle + 0.5f / std::sqrt(2.f)),
        0.5f, 1e-4f);
    // Its code keeps the shape to a quarter of a pixel.
    const BoxCorner::Shape read = BoxCorner::Read(BoxCorner::Code({6.1f, {0, 1.2f}, {3, 3.9f}, 1}));
    EXPECT_EQ(read.radius, 6);
    EXPECT_EQ(read.rise.to, 1.25f);
    EXPECT_EQ(read.fall.to, 4);
    EXPECT_EQ(read.under, 1);
}
