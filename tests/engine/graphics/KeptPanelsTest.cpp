#include "engine/graphics/KeptPanels.h"
#include "engine/base/Assets.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define LANTERNHOLD_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LANTERNHOLD_OWN_ALLOCATOR 1
#endif
#endif

namespace {

/// The largest difference of a colour's channel between two pictures of the same size.
int MostApart(const Bitmap& one, const Bitmap& other)
{
    int most = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            most = std::max(most,
                std::abs(static_cast<int>((one.pixels[i] >> shift) & 0xFF) -
                    static_cast<int>((other.pixels[i] >> shift) & 0xFF)));
    return most;
}

/// The process's resident memory, in bytes.
long Resident()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// Panels drawn for real, at half the canvas's size, over a field of changing colour.
struct KeptPanelsTest : testing::Test {
    KeptPanelsTest()
    {
        Assets::SetRoot("tests/fixtures/drawing");
        WorldView::RegisterComponents();
    }
    ~KeptPanelsTest() override { Assets::SetRoot({}); }

    static void DrawField(Painter& painter)
    {
        painter.DrawQuad({Vec2{0, 0}, Vec2{720, 0}, Vec2{720, 1280}, Vec2{0, 1280}},
            {Color::Hex(0xff0000), Color::Hex(0x00ff00), Color::Hex(0x0000ff),
                Color::Hex(0xffff00)});
    }

    /// Every way a panel's layers are drawn: blended, added, clipped, opaque and see-through,
    /// letters with outlines, and art. `shade` changes it.
    void DrawPanel(Painter& painter, float shade) const
    {
        painter.DrawBox({30, 30, 540, 600}, {.color = Color(0.1f, 0.1f, 0.2f, 0.9f), .radius = 20});
        painter.DrawBox({40, 40, 500, 300},
            {.color = Color(0.2f, 0.3f, shade, 1),
                .radius = 30,
                .outlineWidth = 6,
                .outlineColor = Color::White});
        painter.DrawBox({60, 400, 400, 200},
            {.color = Color(shade, 0.1f, 0.5f, 0.6f), .radius = 40, .blur = 12});
        painter.DrawSprite(frame, {80, 80, 120, 120});
        painter.DrawSprite(
            frame, {220, 80, 120, 120}, {.tint = Color(1, 0.5f, 0.2f, 1), .additive = true});
        painter.PushClip({300, 420, 100, 60});
        painter.DrawBox({250, 400, 300, 200}, {.color = Color(1, 1, 1, 0.5f), .radius = 20});
        painter.PopClip();
        painter.DrawText(LayoutText("Kept 100", {}), {80, 240}, {.outlineWidth = 3});
    }

    Bitmap Frame(bool keeping, float shade, bool withPanel = true)
    {
        return display.Capture([&](Painter& painter) {
            DrawField(painter);
            if (keeping)
                painter.BeginKeeping();
            if (withPanel) {
                painter.BeginPanel(&panelId);
                DrawPanel(painter, shade);
                painter.EndPanel();
            }
            if (keeping)
                painter.EndKeeping();
        });
    }

    KeptPanels& Panels() { return display.GetRenderer().Panels(); }

    Display display{{.width = 360, .height = 640, .offscreen = true}};
    World world;
    const Sprite frame{"Test/frame"};
    int panelId = 0;
};

} // namespace

TEST_F(KeptPanelsTest, APanelThatStaysTheSameIsLaidAsItsPictureAndShowsTheSame)
{
    const Bitmap drawn = Frame(false, 0.8f);
    const int trianglesDrawn = display.GetRenderer().Triangles();
    const int callsDrawn = display.DrawCalls();

    Bitmap kept;
    for (int frame = 0; frame < 2 * KeptPanels::SteadyFrames; ++frame)
        kept = Frame(true, 0.8f);
    EXPECT_EQ(Panels().LaidCount(), 1);
    EXPECT_GT(Panels().Bytes(), 0u);
    EXPECT_LE(Panels().Bytes(), Panels().MostBytes());
    EXPECT_LE(MostApart(drawn, kept), 2);
    // Its layers are not handed to the driver: a few pieces of its picture are.
    EXPECT_LT(display.GetRenderer().Triangles(), trianglesDrawn / 3);
    EXPECT_LE(display.DrawCalls(), callsDrawn + 2);

    // Changed, it is drawn as it is now, never as its old picture.
    const Bitmap changedDrawn = Frame(false, 0.1f);
    const Bitmap changed = Frame(true, 0.1f);
    EXPECT_EQ(Panels().LaidCount(), 0);
    EXPECT_LE(MostApart(changedDrawn, changed), 2);
    EXPECT_GT(MostApart(changed, kept), 40);
    // Once it stays so, it is kept again with its new look.
    for (int frame = 0; frame < 2 * KeptPanels::SteadyFrames; ++frame)
        kept = Frame(true, 0.1f);
    EXPECT_EQ(Panels().LaidCount(), 1);
    EXPECT_LE(MostApart(changedDrawn, kept), 2);

    // Not drawn, its picture is let go.
    Frame(true, 0.1f, false);
    EXPECT_EQ(Panels().Bytes(), 0u);
}

TEST_F(KeptPanelsTest, MakingAPanelsPictureTakesOneDrawCallHoweverItsLayersAreBlendedAndRead)
{
    // Its layers are blended and not, read smoothly and exactly, all from one texture. The frame
    // that makes its picture is the next one, which lays it, and the draw calls of the making.
    const Bitmap drawn = Frame(false, 0.8f);
    std::vector<int> calls;
    Bitmap kept;
    int madeAt = -1;
    for (int frame = 0; frame < 3 * KeptPanels::SteadyFrames; ++frame) {
        kept = Frame(true, 0.8f);
        calls.push_back(display.DrawCalls());
        if (madeAt < 0 && Panels().Bytes() > 0)
            madeAt = frame;
    }
    ASSERT_GE(madeAt, 0);
    ASSERT_LT(madeAt + 1, std::ssize(calls));
    EXPECT_EQ(
        calls[static_cast<std::size_t>(madeAt)] - calls[static_cast<std::size_t>(madeAt) + 1], 1);
    EXPECT_EQ(Panels().LaidCount(), 1);
    EXPECT_LE(MostApart(drawn, kept), 2);
}

#ifdef __GLIBC__
TEST_F(KeptPanelsTest, PicturesLetGoGiveTheirMemoryBackWhateverTheirSizes)
{
#ifdef LANTERNHOLD_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the system's allocator";
#endif
    // A panel seen at many sizes, each kept for a while and let go, as a chart that grows is.
    const auto keepAt = [&](int step) {
        const float width = 200 + 12 * static_cast<float>(step);
        for (int frame = 0; frame < 2 * KeptPanels::SteadyFrames; ++frame) {
            display.Capture([&](Painter& painter) {
                DrawField(painter);
                painter.BeginKeeping();
                painter.BeginPanel(&panelId);
                for (int layer = 0; layer < 3; ++layer)
                    painter.DrawBox({20, 20, width, 560},
                        {.color = Color(0.2f, 0.1f * static_cast<float>(layer), 0.4f, 0.6f)});
                painter.EndPanel();
                painter.EndKeeping();
            });
        }
        EXPECT_EQ(Panels().LaidCount(), 1);
        Frame(true, 0.5f, false);
        EXPECT_EQ(Panels().Bytes(), 0u);
    };
    keepAt(0);
    const long before = Resident();
    constexpr int Sizes = 24;
    for (int step = 1; step <= Sizes; ++step)
        keepAt(step);
    // The pictures are 106 to 244 by 280 pixels: held on to, they would come to 4.7 MB.
    const long now = Resident();
    EXPECT_LT(now, before + (1 << 20))
        << "resident " << (before >> 10) << " kB, then " << (now >> 10) << " kB";
}
#endif

TEST_F(KeptPanelsTest, APanelThatStaysTheSameInsideOneThatChangesIsKeptByItself)
{
    int outer = 0, changing = 0;
    const auto draw = [&](bool keeping, int step) {
        return display.Capture([&](Painter& painter) {
            DrawField(painter);
            if (keeping)
                painter.BeginKeeping();
            painter.BeginPanel(&outer);
            painter.DrawBox({30, 30, 380, 780}, {.color = Color(0.1f, 0.1f, 0.2f, 0.9f)});
            // Small enough that its picture and the whole's both fit in the pictures' share.
            painter.BeginPanel(&panelId);
            for (int layer = 0; layer < 4; ++layer)
                painter.DrawBox({40, 40, 200, 200},
                    {.color = Color(0.2f * float(layer), 0.3f, 0.5f, 0.5f), .radius = 20});
            painter.EndPanel();
            painter.BeginPanel(&changing);
            painter.DrawBox({100, 700 + static_cast<float>(step % 7) * 10, 300, 100},
                {.color = Color(0.9f, 0.9f, 0.2f, 0.8f), .radius = 16});
            painter.EndPanel();
            painter.EndPanel();
            if (keeping)
                painter.EndKeeping();
        });
    };
    Bitmap kept;
    int step = 0;
    for (; step < 2 * KeptPanels::SteadyFrames; ++step)
        kept = draw(true, step);
    EXPECT_EQ(Panels().LaidCount(), 1);
    EXPECT_LE(MostApart(draw(false, step - 1), kept), 2);

    // Once all of it stays the same, it is laid whole, and the picture inside it is let go: the
    // whole is under 200 by 420 pixels, the one inside it 100 by 100 more.
    const int still = step;
    for (int frame = 0; frame < 2 * KeptPanels::SteadyFrames; ++frame)
        kept = draw(true, still);
    EXPECT_EQ(Panels().LaidCount(), 1);
    EXPECT_GT(Panels().Bytes(), 0u);
    EXPECT_LE(Panels().Bytes(), 200u * 420 * 4);
    EXPECT_LE(MostApart(draw(false, still), kept), 2);
}

TEST_F(KeptPanelsTest, APanelThatKeepsChangingSoonIsKeptOnlyAfterLongerAtRest)
{
    // Changing every few frames, its pictures would be made and thrown away again and again.
    int picturesMade = 0;
    bool wasLaid = false;
    for (int frame = 0; frame < 120; ++frame) {
        Frame(true, (frame / (KeptPanels::SteadyFrames + 2)) % 2 ? 0.2f : 0.7f);
        const bool isLaid = Panels().LaidCount() == 1;
        picturesMade += isLaid && !wasLaid;
        wasLaid = isLaid;
    }
    EXPECT_GT(picturesMade, 0);
    EXPECT_LT(picturesMade, 120 / (KeptPanels::SteadyFrames + 2) / 3);
}

TEST_F(KeptPanelsTest, PicturesHoldNoMoreThanTheirShareOfTheCanvas)
{
    // Each of these has a picture of about a fifth of the canvas: not all of them fit.
    std::array<int, 4> ids{};
    const auto draw = [&] {
        return display.Capture([&](Painter& painter) {
            DrawField(painter);
            painter.BeginKeeping();
            for (std::size_t i = 0; i < ids.size(); ++i) {
                const float top = 20 + static_cast<float>(i) * 310;
                painter.BeginPanel(&ids[i]);
                for (int layer = 0; layer < 3; ++layer)
                    painter.DrawBox({20, top, 680, 290},
                        {.color = Color(0.1f * static_cast<float>(layer + 1), 0.2f, 0.3f, 0.5f),
                            .radius = 24});
                painter.EndPanel();
            }
            painter.EndKeeping();
        });
    };
    const Bitmap drawn = draw();
    Bitmap kept;
    for (int frame = 0; frame < 2 * KeptPanels::SteadyFrames; ++frame)
        kept = draw();
    EXPECT_EQ(Panels().MostBytes(), 360u * 640 * 4 / 2);
    EXPECT_LE(Panels().Bytes(), Panels().MostBytes());
    EXPECT_EQ(Panels().LaidCount(), 2);
    // Those left out are drawn as they are.
    EXPECT_LE(MostApart(drawn, kept), 2);
}

TEST_F(KeptPanelsTest, APanelOfTooFewOrTooSmallLayersIsDrawnAsItIs)
{
    struct Case {
        const char* what;
        Rect area;
        int layers;
    };
    // Its picture would cover about as many pixels as its layers do, or save fewer than a draw
    // call costs.
    for (const Case& c : {Case{"one large layer", {40, 40, 500, 300}, 1},
             Case{"four small layers", {40, 40, 100, 100}, 4}}) {
        SCOPED_TRACE(c.what);
        int id = 0;
        for (int frame = 0; frame < 4 * KeptPanels::SteadyFrames; ++frame) {
            display.Capture([&](Painter& painter) {
                DrawField(painter);
                painter.BeginKeeping();
                painter.BeginPanel(&id);
                for (int layer = 0; layer < c.layers; ++layer)
                    painter.DrawBox(c.area, {.color = Color(0.2f, 0.3f, 0.4f, 0.7f)});
                painter.EndPanel();
                painter.EndKeeping();
            });
        }
        EXPECT_EQ(Panels().LaidCount(), 0);
        EXPECT_EQ(Panels().Bytes(), 0u);
    }
}

TEST_F(KeptPanelsTest, APicturesOpaquePartsAreLaidApartOnlyWhenTheySaveMoreThanACallCosts)
{
    display.Capture([](Painter& painter) { DrawField(painter); });
    const int fieldCalls = display.DrawCalls();
    struct Case {
        const char* what;
        Rect opaque;
        int calls;  ///< more than the field's, once the panel is laid as its picture
        int id = 0; ///< a panel of its own
    };
    // Three layers over an opaque box: a small box's picture goes in one blended call; from about
    // a call's worth of pixels, its opaque part goes in a call of its own, unblended.
    for (const Case& c : {Case{"small opaque part", {40, 40, 200, 200}, 1},
             Case{"opaque part of a few calls' worth", {40, 40, 400, 400}, 2},
             Case{"large opaque part", {20, 20, 640, 620}, 2}}) {
        SCOPED_TRACE(c.what);
        Bitmap drawn, kept;
        for (int frame = 0; frame < 2 * KeptPanels::SteadyFrames + 1; ++frame) {
            const bool keeping = frame > 0;
            const Bitmap shot = display.Capture([&](Painter& painter) {
                DrawField(painter);
                if (keeping)
                    painter.BeginKeeping();
                painter.BeginPanel(&c.id);
                painter.DrawBox(c.opaque, {.color = Color(0.2f, 0.3f, 0.4f, 1)});
                painter.DrawBox(c.opaque, {.color = Color(0.9f, 0.3f, 0.1f, 0.5f), .radius = 30});
                painter.DrawBox(c.opaque, {.color = Color(0.1f, 0.8f, 0.1f, 0.5f), .radius = 60});
                painter.EndPanel();
                if (keeping)
                    painter.EndKeeping();
            });
            (keeping ? kept : drawn) = shot;
        }
        EXPECT_EQ(Panels().LaidCount(), 1);
        EXPECT_EQ(display.DrawCalls(), fieldCalls + c.calls);
        EXPECT_LE(MostApart(drawn, kept), 2);
    }
}

TEST(KeptPanelPieces, ArePartsOfWholeCellsThatShowAnythingWithOpaqueOnesUnblended)
{
    constexpr int Cell = KeptPanels::Cell;
    constexpr std::uint32_t Opaque = 0xff203040, SeeThrough = 0x80101010, Light = 0x00402000;
    struct Case {
        const char* what;
        std::vector<std::array<int, 3>> marks; ///< cell column, row, and the pixel's colour
        std::vector<KeptPanels::Piece> pieces;
    };
    // Four cells across, two down, the last column narrower; every cell opaque unless marked.
    constexpr int Width = 3 * Cell + 5, Height = 2 * Cell;
    const std::vector<Case> cases{
        {"wholly opaque", {}, {{0, 0, Width, Height, true}}},
        {"a see-through pixel", {{1, 0, static_cast<int>(SeeThrough)}},
            {{0, 0, Cell, Cell, true}, {2 * Cell, 0, Cell + 5, Cell, true},
                {0, Cell, Width, Cell, true}, {Cell, 0, Cell, Cell, false}}},
        {"light that adds, with no alpha", {{3, 1, static_cast<int>(Light)}},
            {{0, 0, Width, Cell, true}, {0, Cell, 3 * Cell, Cell, true},
                {3 * Cell, Cell, 5, Cell, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> pixels(Width * Height, Opaque);
        for (const auto& [column, row, color] : c.marks)
            pixels[static_cast<std::size_t>((row * Cell + 3) * Width + column * Cell + 2)] =
                static_cast<std::uint32_t>(color);
        EXPECT_EQ(KeptPanels::PiecesOf(pixels.data(), Width, Height), c.pieces);
    }

    // Cells with nothing in them are left out.
    std::vector<std::uint32_t> pixels(Width * Height, 0);
    pixels[static_cast<std::size_t>(Cell * Width + 2 * Cell + 1)] = Opaque;
    const std::vector<KeptPanels::Piece> lone{{2 * Cell, Cell, Cell, Cell, false}};
    EXPECT_EQ(KeptPanels::PiecesOf(pixels.data(), Width, Height), lone);
}
