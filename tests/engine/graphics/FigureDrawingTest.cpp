#include "engine/animation/FigurePlayer.h"
#include "engine/base/Assets.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/PosePicture.h"
#include "engine/graphics/Renderer.h"

#include <gtest/gtest.h>

namespace {

/// The doll's shadow, arm and body: a quad each when drawn part by part.
constexpr int PartTriangles = 3 * 2;
constexpr int WholeTriangles = 2;

/// Draws the doll for real, at half the canvas's size.
struct FigureDrawing : testing::Test {
    FigureDrawing() { Assets::SetRoot("tests/fixtures/drawing"); }
    ~FigureDrawing() override { Assets::SetRoot({}); }

    static FigurePlayer At(const char* clip, float time)
    {
        FigurePlayer player("doll");
        player.Play(clip);
        player.Advance(time);
        return player;
    }

    struct Shown {
        const FigurePlayer* player;
        Vec2 feet;
        float scale = 2;
        SpriteStyle style = {};
    };
    static Display::Scene Scene(std::vector<Shown> figures)
    {
        return [figures = std::move(figures)](Painter& painter) {
            painter.DrawRect({0, 0, 720, 1280}, Color::Hex(0x406080));
            for (const Shown& it : figures)
                painter.DrawFigure(*it.player, it.feet, it.scale, it.style);
        };
    }
    /// The figures' own, in one frame with whatever art is ready, without waiting for more.
    int TrianglesOfOneFrame(const Display::Scene& scene)
    {
        display.Paint(scene);
        return display.GetRenderer().Triangles() - page;
    }
    int TrianglesOfCompleteFrame(const Display::Scene& scene)
    {
        picture = display.Capture(scene);
        return display.GetRenderer().Triangles() - page;
    }
    int PageTriangles()
    {
        display.Capture(Scene({}));
        return display.GetRenderer().Triangles();
    }

    Display display{{.width = 360, .height = 640, .offscreen = true}};
    Bitmap picture;
    int page = PageTriangles();
};

struct Apart {
    int most = 0;   ///< of a channel
    int pixels = 0; ///< by more than a sixteenth
};

Apart Compare(const Bitmap& one, const Bitmap& other)
{
    Apart apart;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        int most = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const auto channel = [shift](std::uint32_t pixel) {
                return static_cast<int>((pixel >> shift) & 0xFF);
            };
            most = std::max(most, std::abs(channel(one.pixels[i]) - channel(other.pixels[i])));
        }
        apart.most = std::max(apart.most, most);
        apart.pixels += most > 16 ? 1 : 0;
    }
    return apart;
}

} // namespace

TEST_F(FigureDrawing, ASmallFigureIsOnePictureOfItsPoseOnceThatIsMadeAndPartsUntilThen)
{
    const FigurePlayer standing = At("atk", 0.1f);
    const auto scene = Scene({{&standing, {300, 600}}});
    // Its parts come first; the pose's picture is made meanwhile.
    EXPECT_EQ(TrianglesOfCompleteFrame(scene), WholeTriangles);
    EXPECT_EQ(TrianglesOfOneFrame(scene), WholeTriangles);

    // The next step's picture is not made yet: never another step's, but the parts.
    const FigurePlayer moved = At("atk", 0.1f + PosePicture::Step);
    EXPECT_EQ(TrianglesOfOneFrame(Scene({{&moved, {300, 600}}})), PartTriangles);
    EXPECT_EQ(TrianglesOfCompleteFrame(Scene({{&moved, {300, 600}}})), WholeTriangles);
}

TEST_F(FigureDrawing, FiguresAtOneStepShareItsPictureAndOthersDoNot)
{
    const FigurePlayer first = At("atk", 0.1f);
    TrianglesOfCompleteFrame(Scene({{&first, {300, 600}}}));
    // The parts of every look, but no more pictures of poses.
    TrianglesOfCompleteFrame(Scene({{&first, {300, 600}, 2, {.flash = Color::White}},
        {&first, {300, 600}, 2, {.flash = Color::White, .grey = true}}}));

    struct Case {
        const char* what;
        FigurePlayer player;
        SpriteStyle style = {};
        int triangles;
    };
    const Case cases[] = {
        {"later in the same step", At("atk", 0.1f + PosePicture::Step / 3), {}, WholeTriangles},
        {"tinted, faded and turned round", At("atk", 0.1f),
            {.tint = Color{1, 0.5f, 0.5f, 0.5f}, .flipX = true}, WholeTriangles},
        {"the next step", At("atk", 0.1f + PosePicture::Step * 2 / 3), {}, PartTriangles},
        {"another clip at the same time", At("die", 0.1f), {}, PartTriangles},
        {"grey", At("atk", 0.1f), {.grey = true}, PartTriangles},
    };
    for (const Case& it : cases) {
        SCOPED_TRACE(it.what);
        EXPECT_EQ(
            TrianglesOfOneFrame(Scene({{&it.player, {500, 300}, 2, it.style}})), it.triangles);
    }
}

TEST_F(FigureDrawing, FlashingAdditiveAndLargeFiguresStayInParts)
{
    const FigurePlayer player = At("atk", 0.1f);
    struct Case {
        const char* what;
        float scale;
        SpriteStyle style;
        int triangles;
    };
    const Case cases[] = {
        {"flashing, but for its shadow", 2, {.flash = Color::White}, 2 * PartTriangles - 2},
        {"additive", 2, {.additive = true}, PartTriangles},
        {"shown large", 6, {}, PartTriangles},
    };
    for (const Case& it : cases) {
        SCOPED_TRACE(it.what);
        EXPECT_EQ(TrianglesOfCompleteFrame(Scene({{&player, {360, 900}, it.scale, it.style}})),
            it.triangles);
    }
}

TEST_F(FigureDrawing, OnePictureOfThePoseLooksAsItsPartsDo)
{
    // A part turned, one moved, one half faded; under a tint, grey and turned round.
    struct Case {
        const char* clip;
        float time;
        SpriteStyle style;
    };
    const Case cases[] = {
        {"atk", 0.1f, {}},
        {"die", 0.2f, {.tint = Color{1, 0.8f, 0.6f, 1}, .flipX = true}},
        {"atk", 0.3f, {.grey = true}},
    };
    for (const Case& it : cases) {
        SCOPED_TRACE(std::string(it.clip) + " at " + std::to_string(it.time));
        const FigurePlayer player = At(it.clip, it.time);
        // Off the pixels, and on them.
        const auto scene = Scene(
            {{&player, {200.3f, 500.6f}, 2, it.style}, {&player, {500, 500}, 1.5f, it.style}});
        // The first frame of a step draws the parts, which are ready by then.
        SpriteStyle flashing = it.style;
        flashing.flash = Color::White;
        display.Capture(Scene(
            {{&player, {200.3f, 500.6f}, 2, flashing}, {&player, {500, 500}, 1.5f, flashing}}));
        display.Paint(scene);
        ASSERT_EQ(display.GetRenderer().Triangles() - page, 2 * PartTriangles);
        const Bitmap inParts = display.GetRenderer().ReadPixels();
        ASSERT_EQ(TrianglesOfCompleteFrame(scene), 2 * WholeTriangles);
        ASSERT_EQ(picture.pixels.size(), inParts.pixels.size());
        // Only at the edges, where the picture of the pose is filtered twice.
        const Apart apart = Compare(picture, inParts);
        EXPECT_LE(apart.most, 64);
        EXPECT_LE(apart.pixels, 200);
    }
}
