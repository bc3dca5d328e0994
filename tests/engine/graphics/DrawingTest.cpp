#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/LetterRun.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace {

constexpr std::uint32_t Page = 0x1a1f3c, Red = 0xff0000, Green = 0x00ff00, Blue = 0x0000ff;
constexpr std::uint32_t White = 0xffffff;

/// The largest difference of a channel between two pictures of the same size.
int MostApart(const Bitmap& one, const Bitmap& other)
{
    int most = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const auto channel = [shift](std::uint32_t pixel) {
                return static_cast<int>((pixel >> shift) & 0xFF);
            };
            most = std::max(most, std::abs(channel(one.pixels[i]) - channel(other.pixels[i])));
        }
    }
    return most;
}

/// How much a picture differs from a page of one colour, and where that difference lies on
/// average: enough to tell whether the same ink lies in the same place.
struct Ink {
    double amount = 0;
    Vec2 centre;
};
Ink InkOver(const Bitmap& picture, std::uint32_t page)
{
    Ink ink;
    double x = 0, y = 0;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const std::uint32_t pixel = picture.At(column, row);
            int apart = 0;
            for (int shift = 0; shift < 24; shift += 8)
                apart += std::abs(static_cast<int>((pixel >> shift) & 0xFF) -
                    static_cast<int>((page >> shift) & 0xFF));
            ink.amount += apart;
            x += apart * (column + 0.5);
            y += apart * (row + 0.5);
        }
    }
    ink.centre = {static_cast<float>(x / ink.amount), static_cast<float>(y / ink.amount)};
    return ink;
}

/// Draws for real, at half the canvas's size, and looks at the pixels.
struct Drawing : testing::Test {
    Drawing()
    {
        Assets::SetRoot("tests/fixtures/drawing");
        WorldView::RegisterComponents();
    }
    ~Drawing() override { Assets::SetRoot({}); }

    void Draw(const Display::Scene& scene) { picture = display.Capture(scene); }
    void DrawWorld()
    {
        Draw([](Painter& painter) { WorldView::Current().Draw(painter); });
    }

    std::uint32_t At(Vec2 point) const
    {
        return picture.At(int(point.x / 2), int(point.y / 2)) & White;
    }
    std::uint32_t InWorld(Vec2 point) const { return At(Camera::WorldToCanvas(point)); }

    Object& Spawn(const std::string& components, Vec2 position = {})
    {
        const std::string name = "Thing" + std::to_string(++spawned);
        Templates::Current().Add(DataReader::Parse(
            fmt::format(R"({{"{}": {{"components": {{{}}}}}}})", name, components), "test"));
        Object& object = Templates::Current().Instantiate(name, World::SceneRoot());
        object.Teleport(position);
        return object;
    }

    Display display{{.width = 360, .height = 640, .offscreen = true}};
    World world;
    Bitmap picture;
    int spawned = 0;
};

} // namespace

TEST_F(Drawing, EveryLookOfSpritesShapesAndTextSharesOneDrawCall)
{
    const Sprite frame("Test/frame");
    Draw([&](Painter& painter) {
        painter.DrawSprite(frame, {0, 0, 100, 100});
        painter.DrawSprite(frame, {100, 0, 100, 100}, {.flash = Color::White});
        painter.DrawSprite(frame, {200, 0, 100, 100}, {.grey = true});
        painter.DrawRect({300, 0, 100, 100}, Color::Hex(Green));
        painter.DrawSprite(frame, {300, 0, 100, 100}, {.additive = true});
        painter.DrawBox({400, 0, 100, 100},
            {.color = Color::Hex(Red),
                .radius = 50,
                .outlineWidth = 10,
                .outlineColor = Color::White});
        painter.DrawText(LayoutText("Hi", {}), {0, 200}, {.outlineWidth = 3});
    });
    // Small plain shapes, which read the same either way, join the art's batch.
    EXPECT_EQ(display.DrawCalls(), 1);
    EXPECT_EQ(At({10, 10}), Red);
    EXPECT_EQ(At({50, 50}), Blue);
    EXPECT_EQ(At({150, 50}), White);
    EXPECT_EQ(At({210, 10}), 0x4c4c4cu);
    EXPECT_EQ(At({310, 10}), Red | Green);
    EXPECT_EQ(At({404, 4}), Page);
    EXPECT_EQ(At({404, 50}), White);
    EXPECT_EQ(At({450, 50}), Red);
}

TEST_F(Drawing, TheAtlasStartsSmallAndGrowsKeepingWhatItHas)
{
    const Sprite frame("Test/frame");
    const auto drawFrames = [&](bool grey) {
        Draw([&](Painter& painter) {
            // At half the canvas's size, each of these takes a cell of the atlas to itself.
            for (const float side : {840, 700})
                painter.DrawSprite(frame, {0, 0, side, side}, {.grey = grey});
        });
    };
    // Two cells: the title's letters and boxes take one, its picture of less than a cell the other.
    const int first = display.AtlasPixels();
    EXPECT_LE(first, 1024 * 512);
    drawFrames(false);
    EXPECT_EQ(display.AtlasPixels(), first);
    drawFrames(true);
    EXPECT_GT(display.AtlasPixels(), first);
    EXPECT_EQ(At({60, 60}), 0x4c4c4cu);

    Draw([&](Painter& painter) {
        painter.DrawSprite(frame, {0, 0, 840, 840});
        painter.DrawSprite(frame, {0, 900, 300, 300}, {.grey = true});
    });
    // One texture: the large opaque picture is laid unblended, which takes a call of its own.
    EXPECT_EQ(display.DrawCalls(), 2);
    EXPECT_EQ(At({80, 80}), Red);
    EXPECT_EQ(At({420, 420}), Blue);
    EXPECT_EQ(At({850, 850}), Page);
    EXPECT_EQ(At({150, 1050}), 0x1c1c1cu);

    // Larger than a cell of the atlas, yet drawn with the rest.
    Draw([&](Painter& painter) {
        painter.DrawSprite(frame, {0, 0, 300, 300}, {.grey = true});
        painter.DrawSprite(frame, {0, 0, 1100, 1100});
        painter.DrawSprite(frame, {0, 900, 300, 300}, {.grey = true});
    });
    EXPECT_EQ(display.DrawCalls(), 3);
    EXPECT_EQ(At({80, 80}), Red);
    EXPECT_EQ(At({500, 500}), Blue);
    EXPECT_EQ(At({150, 1050}), 0x1c1c1cu);
}

TEST_F(Drawing, ARehearsalAsksForTheArtAndHandsTheDriverNothing)
{
    const auto scene = [](Painter& painter) {
        painter.DrawSprite(Sprite("Test/frame"), {0, 0, 300, 300});
        painter.PushClip({0, 0, 100, 100});
        painter.DrawRect({0, 0, 200, 200}, Color::Hex(Green));
        painter.PopClip();
    };
    display.Rehearse(scene);
    EXPECT_EQ(display.DrawCalls(), 0);
    EXPECT_TRUE(display.WaitForArt());
    Draw(scene);
    // The rectangle, which reads the same either way, joins the art's batch.
    EXPECT_EQ(display.DrawCalls(), 1);
    EXPECT_EQ(At({250, 250}), Red);
    EXPECT_EQ(At({50, 50}), Green);
    EXPECT_EQ(At({150, 50}), Red);
}

TEST_F(Drawing, ShapesThatCrossAClipOrTheEdgeAreCutWithTheirColoursInPlace)
{
    const auto channel = [&](Vec2 point) { return static_cast<int>(At(point) & 0xff); };
    Draw([&](Painter& painter) {
        // A ramp from black to blue over twice the canvas's width, seen through a clip.
        painter.PushClip({100, 0, 520, 400});
        painter.DrawQuad({Vec2{-360, 0}, Vec2{1080, 0}, Vec2{1080, 400}, Vec2{-360, 400}},
            {Color::Black, Color::Hex(Blue), Color::Hex(Blue), Color::Black});
        painter.PopClip();
        // Turned, so that its corners lie beyond the canvas.
        painter.PushTransform(Affine::From({360, 900}, 30, {1, 1}));
        painter.DrawRect({-600, -100, 1200, 200}, Color::Hex(Green));
        painter.PopTransform();
        painter.DrawRect({-100, 1200, 50, 50}, Color::Hex(Red));
    });
    EXPECT_EQ(display.DrawCalls(), 1);
    EXPECT_EQ(At({96, 200}), Page);
    EXPECT_EQ(At({624, 200}), Page);
    EXPECT_NEAR(channel({104, 200}), 82, 2);
    EXPECT_NEAR(channel({360, 200}), 128, 2);
    EXPECT_NEAR(channel({616, 200}), 173, 2);
    EXPECT_EQ(At({360, 900}), Green);
    EXPECT_EQ(At({4, 900 - 356 * 0.577f}), Green);
    EXPECT_EQ(At({716, 900 + 356 * 0.577f}), Green);
    EXPECT_EQ(At({4, 900}), Page);
}

TEST_F(Drawing, ARectThatCrossesOneSideOfAClipIsCutAtThatSide)
{
    struct Case {
        const char* side;
        Rect rect;
        Vec2 inside, outside;
    };
    const Rect clip{200, 200, 200, 200};
    const Case cases[]{
        {"left", {100, 250, 200, 100}, {204, 300}, {196, 300}},
        {"right", {300, 250, 200, 100}, {396, 300}, {404, 300}},
        {"top", {250, 100, 100, 200}, {300, 204}, {300, 196}},
        {"bottom", {250, 300, 100, 200}, {300, 396}, {300, 404}},
    };
    for (const Case& it : cases) {
        Draw([&](Painter& painter) {
            painter.PushClip(clip);
            painter.DrawRect(it.rect, Color::Hex(Green));
            painter.PopClip();
        });
        EXPECT_EQ(At(it.inside), Green) << it.side;
        EXPECT_EQ(At(it.outside), Page) << it.side;
    }

    // The clip changes within a batch, after a frame that handed over more.
    const auto twoClips = [](Painter& painter) {
        painter.PushClip({0, 0, 100, 100});
        painter.DrawRect({0, 0, 200, 200}, Color::Hex(Green));
        painter.PopClip();
        painter.PushClip({300, 300, 100, 100});
        painter.DrawRect({250, 250, 200, 200}, Color::Hex(Red));
        painter.PopClip();
    };
    Draw(twoClips);
    const int triangles = display.GetRenderer().Triangles();
    const int vertices = display.GetRenderer().Vertices();
    Draw([](Painter& painter) {
        for (int i = 0; i < 300; ++i)
            painter.DrawRect({float(i), float(i), 100, 100}, Color::Hex(Blue));
    });
    Draw(twoClips);
    EXPECT_EQ(display.DrawCalls(), 1);
    EXPECT_EQ(display.GetRenderer().Triangles(), triangles);
    EXPECT_EQ(display.GetRenderer().Vertices(), vertices);
    EXPECT_EQ(At({50, 50}), Green);
    EXPECT_EQ(At({150, 50}), Page);
    EXPECT_EQ(At({350, 350}), Red);
    EXPECT_EQ(At({280, 350}), Page);
    EXPECT_EQ(At({350, 420}), Page);
    EXPECT_EQ(At({200, 200}), Page);
}

TEST_F(Drawing, AQuadWithACornerThatIsNoNumberOrEndlessIsLeftOut)
{
    const float none = std::numeric_limits<float>::quiet_NaN();
    const float endless = std::numeric_limits<float>::infinity();
    const std::array<Color, 4> white{Color::White, Color::White, Color::White, Color::White};
    const auto drawn = [&](std::optional<Vec2> odd) {
        Draw([&](Painter& painter) {
            if (odd)
                painter.DrawQuad({Vec2{100, 100}, Vec2{500, 100}, *odd, Vec2{100, 500}}, white);
            painter.DrawRect({0, 0, 40, 40}, Color::Hex(Red));
        });
        return display.GetRenderer().Triangles();
    };
    const int alone = drawn({});
    for (const Vec2 odd : {Vec2{none, 500}, Vec2{500, none}, Vec2{endless, 500},
             Vec2{-endless, 500}, Vec2{500, endless}})
        EXPECT_EQ(drawn(odd), alone) << odd.x << ", " << odd.y;
    EXPECT_EQ(At({20, 20}), Red);
    EXPECT_EQ(At({200, 200}), Page);
}

TEST_F(Drawing, SlicesFillsAndClips)
{
    const Sprite frame("Test/frame"), white("Test/white");
    Draw([&](Painter& painter) {
        painter.DrawFilled(frame, {0, 0, 400, 100}, FillMode::FromLeft, 0.5f);
        painter.DrawFilled(white, {0, 200, 100, 100}, FillMode::Clockwise, 0.25f);
        painter.PushTransform(Affine::From({0, 400}));
        painter.PushClip({0, 0, 100, 100});
        painter.PushClip({50, 0, 100, 100});
        painter.DrawRect({0, 0, 200, 200}, Color::White);
        painter.PopClip();
        painter.PopClip();
        painter.DrawRect({200, 0, 100, 100}, Color::White);
    });
    const std::pair<Vec2, std::uint32_t> expected[] = {{{4, 50}, Red}, {{40, 50}, Blue},
        {{196, 50}, Blue}, {{204, 50}, Page}, {{96, 204}, White}, {{25, 225}, Page},
        {{75, 275}, Page}, {{25, 450}, Page}, {{75, 450}, White}, {{125, 450}, Page},
        {{250, 450}, White}};
    for (const auto& [point, color] : expected)
        EXPECT_EQ(At(point), color) << point.x << ", " << point.y;
}

TEST_F(Drawing, ABrokenFileIsReportedOnceAndTheRestIsDrawn)
{
    const int errorsBefore = Log::ErrorCount();
    for (int frame = 0; frame < 3; ++frame) {
        Draw([](Painter& painter) {
            painter.DrawSprite(Sprite("Test/broken"), {0, 0, 100, 100});
            painter.DrawSprite(Sprite("Test/white"), {100, 0, 100, 100});
        });
    }
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
    EXPECT_EQ(At({150, 50}), White);
    EXPECT_THROW(Spawn(R"("SpriteRenderer": {"sprite": "Test/absent"})"), AssetError);
}

TEST_F(Drawing, LowerActorsStandInFrontAndACoverHidesTheWorld)
{
    const auto square = [](const char* layer, const char* color) {
        return fmt::format(
            R"("SpriteRenderer": {{"sprite": "Test/white", "size": 4, "layer": "{}", "color": "{}"}})",
            layer, color);
    };
    Spawn(R"("Camera": {"size": 15})", {2, -3});
    Object& front = Spawn(square("Actors", "#ff0000"), {0, -1});
    Spawn(square("Actors", "#0000ff"), {0, 1});
    Spawn(square("Ground", "#00ff00"));
    Spawn(R"("Animator": {"figure": "doll"})", {5, 5});
    DrawWorld();
    EXPECT_EQ(InWorld({0, 0}), Red);
    EXPECT_EQ(InWorld({5, 5.5f}), Green);
    EXPECT_NEAR(Camera::WorldToCanvas({2, 12}).y, 0, 0.01);

    front.Destroy();
    DrawWorld();
    EXPECT_EQ(InWorld({0, 0}), Blue);

    Object& screen = World::SceneRoot().CreateChild();
    WorldView::Current().CoverWith(screen.AddComponent<Camera>());
    DrawWorld();
    EXPECT_EQ(display.DrawCalls(), 0);
    screen.Destroy();
    EXPECT_FALSE(WorldView::Current().IsCovered());
}

TEST_F(Drawing, KeyframesAndParticlesStartAgainWithEachActivation)
{
    Object& mover = Spawn(R"("SpriteRenderer": {"sprite": "Test/white"},
        "Keyframes": {"offset": [[0, [0, 0]], [1, [4, 0]]]})");
    Object& sparks = Spawn(R"("ParticleEmitter": {"sprite": "Test/white", "burst": 1, "life": 2,
        "size": 1, "speed": 4, "direction": 90})");
    for (int life = 0; life < 2; ++life) {
        world.Run(1);
        DrawWorld();
        EXPECT_EQ(InWorld({4, 0}), White);
        EXPECT_EQ(InWorld({0, 4}), White);
        EXPECT_EQ(InWorld({0, 0}), Page);
        EXPECT_EQ(mover.Position(), Vec2{});
        for (Object* object : {&mover, &sparks}) {
            object->SetActive(false);
            object->SetActive(true);
        }
    }
}

TEST_F(Drawing, TrailsAndLeftBehindParticlesStayWhereTheObjectWas)
{
    Object& comet = Spawn(R"("TrailRenderer": {"seconds": 0.5, "width": 1, "endWidth": 1,
        "endColor": "#ffffff", "color": "#ff0000"},
        "ParticleEmitter": {"sprite": "Test/white", "burst": 1, "life": 9, "size": 1,
        "leftBehind": true})");
    for (int frame = 0; frame < Clock::FramesPerSecond; ++frame) {
        comet.SetPosition(comet.Position() + Vec2{0, 0.2f});
        world.Frame();
    }
    DrawWorld();
    EXPECT_EQ(InWorld({0, 5}), Red);
    EXPECT_EQ(InWorld({0, 4}), Page);
    EXPECT_EQ(InWorld({0, 0}), White);
}

TEST_F(Drawing, TrailsAndLeftBehindParticlesKeepTheirPlacesAcrossAStretchThatNobodySaw)
{
    Object& comet = Spawn(R"("TrailRenderer": {"seconds": 0.5, "width": 1, "endWidth": 1,
        "endColor": "#ffffff", "color": "#ff0000"},
        "ParticleEmitter": {"sprite": "Test/white", "burst": 1, "life": 9, "size": 1,
        "leftBehind": true})");
    constexpr int Second = Clock::FramesPerSecond;
    for (int frame = 0; frame < 2 * Second; ++frame) {
        // The middle second is not seen.
        WorldView::Current().SetWatched(frame < Second / 2 || frame >= Second / 2 + Second);
        comet.SetPosition(comet.Position() + Vec2{0, 0.1f});
        world.Frame();
    }
    DrawWorld();
    EXPECT_EQ(InWorld({0, 7.25f}), Red);
    EXPECT_EQ(InWorld({0, 6}), Page);
    EXPECT_EQ(InWorld({0, 0}), White);
}

TEST_F(Drawing, AFrameIsHeldBackForALargePictureButNotForACornerOfOne)
{
    const auto isShown = [&](const Sprite& sprite, const Rect& area,
                             const SpriteStyle& style = {}) {
        const std::int64_t before = display.FramesShown();
        display.Show([&](Painter& painter) { painter.DrawSprite(sprite, area, style); });
        return display.FramesShown() > before;
    };
    // Layer upon translucent layer, it takes the workers far longer than a frame waits for art.
    EXPECT_FALSE(isShown(Sprite("Test/slow"), {0, 0, 600, 600}));
    display.WaitForArt();
    EXPECT_TRUE(isShown(Sprite("Test/slow"), {0, 0, 600, 600}));
    EXPECT_TRUE(isShown(Sprite("Test/slow"), {-560, -560, 600, 600}, {.grey = true}));
}

TEST_F(Drawing, OnlyAPictureAboutToBeShownWaitsForItsMoment)
{
    std::vector<std::int64_t> shownBefore;
    display.SetBeforeShowing([&] { shownBefore.push_back(display.FramesShown()); });
    const auto show = [&](const Rect& area) {
        display.Show([&](Painter& painter) { painter.DrawSprite(Sprite("Test/slow"), area); });
    };
    show({0, 0, 600, 600});
    EXPECT_TRUE(shownBefore.empty()) << "a frame held back for its art is not shown";
    display.WaitForArt();
    show({0, 0, 600, 600});
    show({-560, -560, 600, 600});
    EXPECT_EQ(shownBefore, (std::vector<std::int64_t>{0, 1}));
    display.SetBeforeShowing({});
    show({0, 0, 600, 600});
    EXPECT_EQ(shownBefore.size(), 2U);
}

TEST_F(Drawing, AFrameWhoseArtIsMadeInAMomentIsShownWithItAtOnce)
{
    const auto isShown = [&](const Sprite& sprite, const SpriteStyle& style) {
        const std::int64_t before = display.FramesShown();
        display.Show(
            [&](Painter& painter) { painter.DrawSprite(sprite, {0, 0, 600, 600}, style); });
        return display.FramesShown() > before;
    };
    // The first picture made opens the library, which takes longer.
    display.ShowComplete(
        [](Painter& painter) { painter.DrawSprite(Sprite("Test/white"), {0, 0, 10, 10}); });
    // Plain squares, each new, that a worker makes in a millisecond or two. On a busy machine one
    // may take longer than a frame waits, but not all of them.
    int shownAtOnce = 0;
    for (const char* name : {"Test/frame", "Test/window"}) {
        for (const bool grey : {false, true}) {
            if (isShown(Sprite(name), {.grey = grey})) {
                ++shownAtOnce;
                EXPECT_EQ(display.GetRenderer().MissingShare(), 0) << name;
                continue;
            }
            // Held back, it is shown once made, and the next is asked for by a frame shown.
            display.WaitForArt();
            ASSERT_TRUE(isShown(Sprite(name), {.grey = grey}));
        }
    }
    EXPECT_GT(shownAtOnce, 0);
}

TEST_F(Drawing, AClipShowsExactlyWhatTheUnclippedFrameHasWithinIt)
{
    // Turned and stretched art, gradients and a rounded box, each crossing the clips below.
    const Sprite frame("Test/frame");
    const auto scene = [&](Painter& painter) {
        painter.PushTransform(Affine::From({300, 500}, 23, {1.7f, 0.9f}));
        painter.DrawSprite(frame, {-200, -150, 400, 300});
        painter.PopTransform();
        // Off the pixels' centres, where which side of an edge a centre lies on may be told
        // either way once the edge is cut.
        painter.DrawQuad({Vec2{-50.3f, 700.7f}, Vec2{650.9f, 761.3f}, Vec2{610.2f, 1010.6f},
                             Vec2{20.4f, 930.1f}},
            {Color::Hex(Red), Color::Hex(Green), Color::Hex(Blue), Color::White});
        painter.DrawBox({380, 150, 300, 260},
            {.color = Color::Hex(Green),
                .radius = 60,
                .outlineWidth = 12,
                .outlineColor = Color::Hex(Red)});
        painter.DrawSprite(frame, {100, 100, 200, 200});
    };
    Draw(scene);
    const Bitmap whole = picture;

    struct Case {
        const char* name;
        std::vector<Rect> clips; ///< pushed in turn
        Rect shown;              ///< in the canvas's units, before rounding to pixels
    };
    const Case cases[] = {
        {"one", {{137, 261, 349, 577}}, {137, 261, 349, 577}},
        {"nested", {{40, 120, 500, 800}, {300, 0, 600, 700}}, {300, 120, 240, 580}},
        {"on the edges of a sprite", {{100, 100, 200, 200}}, {100, 100, 200, 200}},
        {"past the canvas", {{-300, 640, 2000, 900}}, {0, 640, 720, 640}},
        {"no width", {{200, 200, 0, 500}}, {}},
        {"apart", {{0, 0, 100, 100}, {200, 200, 100, 100}}, {}},
    };
    for (const Case& it : cases) {
        Draw([&](Painter& painter) {
            for (const Rect& clip : it.clips)
                painter.PushClip(clip);
            scene(painter);
            for (std::size_t i = 0; i < it.clips.size(); ++i)
                painter.PopClip();
        });
        // The turned art, read smoothly; the box, large enough to be read exactly, with its opaque
        // inside laid unblended; and the art after it.
        if (it.shown.IsEmpty())
            EXPECT_EQ(display.DrawCalls(), 0) << it.name;
        else
            EXPECT_LE(display.DrawCalls(), 4) << it.name;
        const auto pixel = [](float canvas) { return static_cast<int>(std::lround(canvas / 2)); };
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const bool inside = x >= pixel(it.shown.x) && x < pixel(it.shown.Right()) &&
                    y >= pixel(it.shown.y) && y < pixel(it.shown.Bottom()) && !it.shown.IsEmpty();
                const std::uint32_t got = picture.At(x, y) & White;
                if (!inside) {
                    wrong += got != Page;
                    continue;
                }
                const std::uint32_t want = whole.At(x, y) & White;
                for (int shift = 0; shift < 24; shift += 8)
                    if (std::abs(int(got >> shift & 0xff) - int(want >> shift & 0xff)) > 2) {
                        ++wrong;
                        break;
                    }
            }
        }
        EXPECT_EQ(wrong, 0) << it.name;
    }
}

TEST_F(Drawing, AFrameIsHeldBackUntilEveryLetterOfItsTextsIsMade)
{
    const auto scene = [](const TextLayout& text) {
        return [&text](Painter& painter) { painter.DrawText(text, {20, 20}); };
    };
    const auto isShown = [&](const TextLayout& text) {
        const std::int64_t before = display.FramesShown();
        display.Show(scene(text));
        return display.FramesShown() > before;
    };
    // Far more new letters than a frame makes by itself, which the workers make meanwhile.
    std::u32string syllables;
    for (char32_t code = 0xAC00; code < 0xAC00 + 1200; ++code)
        syllables += code;
    const TextLayout many =
        LayoutText(Utf8::Encode(syllables), {.size = 12, .wrap = true}, {680, 1240});
    EXPECT_FALSE(isShown(many));
    display.ShowComplete(scene(many));
    EXPECT_TRUE(isShown(many));

    // A text whose letters are all there holds nothing back, though others are still being made.
    syllables.clear();
    for (char32_t code = 0xB000; code < 0xB000 + 1200; ++code)
        syllables += code;
    const TextLayout others =
        LayoutText(Utf8::Encode(syllables), {.size = 12, .wrap = true}, {680, 1240});
    EXPECT_FALSE(isShown(others));
    EXPECT_TRUE(isShown(many));
}

TEST_F(Drawing, AHeldFrameGivesTheDriverNothingAndTheNextTakesAllTheArtThatIsMade)
{
    std::u32string syllables;
    for (char32_t code = 0xB400; code < 0xB400 + 3000; ++code)
        syllables += code;
    const TextLayout many =
        LayoutText(Utf8::Encode(syllables), {.size = 12, .wrap = true}, {680, 1240});
    const auto isShown = [&] {
        const std::int64_t before = display.FramesShown();
        display.Show([&](Painter& painter) {
            painter.DrawRect({0, 0, 100, 100}, Color::Hex(Green));
            painter.DrawText(many, {20, 20});
        });
        return display.FramesShown() > before;
    };
    EXPECT_FALSE(isShown());
    EXPECT_GT(display.DrawCalls(), 0);
    // Its letters are still being made: nothing is drawn that would not be shown.
    EXPECT_FALSE(isShown());
    EXPECT_EQ(display.DrawCalls(), 0);
    // Once they are made the next frame shows them, far more than a frame's share of uploads.
    display.WaitForArt();
    EXPECT_TRUE(isShown());
    EXPECT_GT(display.DrawCalls(), 0);
}

TEST_F(Drawing, ALineDrawnAsOnePictureLooksAsItDoesLetterByLetter)
{
    // Outlines, a shadow, a gradient and markup, off the pixels, as damage numbers are drawn.
    const auto scene = [](bool asOne, float alpha) {
        return [=](Painter& painter) {
            painter.DrawRect({2, 2, 716, 1276}, Color::Hex(0x406080));
            painter.PushAlpha(alpha);
            painter.DrawText(LayoutText("12.3K", {.size = 60}), {40.3f, 100.6f},
                {.outlineWidth = 6, .shadowDrop = 4, .asOnePicture = asOne});
            painter.DrawText(LayoutText("987", {.size = 90}), {60.7f, 300.2f},
                {.color = Color::Hex(0xffe040),
                    .bottomColor = Color::Hex(0xff4020),
                    .outlineWidth = 8,
                    .asOnePicture = asOne});
            painter.DrawText(LayoutText("4<color=#30ff60>5</color>6", {.size = 50}),
                {20.5f, 600.4f},
                {.color = Color::White.WithAlpha(alpha < 1 ? 0.7f : 1),
                    .outlineWidth = 5,
                    .asOnePicture = asOne});
            painter.PopAlpha();
        };
    };
    struct Case {
        float alpha;
        int mostApart; ///< of a channel
    };
    // Faded, the outlines of neighbouring letters no longer darken where they overlap, by at most
    // a quarter where two half covered pixels meet at half the opacity, and the outline no longer
    // shows through the letters.
    for (const Case it : {Case{1, 2}, Case{0.6f, 64}}) {
        SCOPED_TRACE(it.alpha);
        Draw(scene(false, it.alpha));
        const Bitmap letterByLetter = picture;
        EXPECT_EQ(display.GetRenderer().Triangles(), 2 * (1 + 5 * 3 + 3 * 2 + 3 * 2));
        Draw(scene(true, it.alpha));
        // The page, the shadow and the outlined letters of the first, the outlined letters of the
        // others: a quad each.
        EXPECT_EQ(display.GetRenderer().Triangles(), 2 * (1 + 2 + 1 + 1));
        ASSERT_EQ(picture.pixels.size(), letterByLetter.pixels.size());
        EXPECT_LE(MostApart(picture, letterByLetter), it.mostApart);
    }
}

TEST_F(Drawing, AnOutlinedLineIsOnePictureOfItsOutlineUnderItsLetters)
{
    // Overlapping letters, a gradient and a letter of its own colour, at a damage number's size.
    const Color outline = Color::Hex(0x2a1e3a), top = Color::Hex(0xffe040);
    const Color bottom = Color::Hex(0xff4020), own = Color::Hex(0x30ff60).WithAlpha(0.8f);
    // An outline alone has no colours of the letters', as the painter writes it.
    const auto letters = [&](std::u32string run, bool isOutline = false) {
        LetterRun::Append(run, U'9', 0, 0);
        LetterRun::Append(run, U'8', 27, 1, isOutline ? std::nullopt : std::optional(own));
        LetterRun::Append(run, U'7', 52, 0);
        return run;
    };
    std::u32string outlineRun, lettersRun, outlinedRun;
    LetterRun::Begin(outlineRun, outline, {});
    LetterRun::Begin(lettersRun, top, bottom);
    LetterRun::BeginOutlined(outlinedRun, outline, top, bottom);
    const Bitmap under = LetterRun::Rasterise(letters(outlineRun, true), 60, 6);
    const Bitmap over = LetterRun::Rasterise(letters(lettersRun), 60, 0);
    const Bitmap both = LetterRun::Rasterise(letters(outlinedRun), 60, 6);
    ASSERT_FALSE(under.pixels.empty());
    ASSERT_FALSE(over.pixels.empty());
    EXPECT_EQ(LetterRun::Read(letters(outlinedRun)).size(), 3u);
    EXPECT_EQ(LetterRun::Read(letters(outlinedRun))[1].top, own);

    // The outline reaches beyond the letters on every side, so it sets the picture's bounds.
    EXPECT_EQ(both.left, under.left);
    EXPECT_EQ(both.top, under.top);
    ASSERT_EQ(both.width, under.width);
    ASSERT_EQ(both.height, under.height);
    Bitmap expected = under;
    for (int y = 0; y < over.height; ++y) {
        for (int x = 0; x < over.width; ++x) {
            const std::uint32_t source = over.At(x, y);
            std::uint32_t& pixel =
                expected.At(over.left - under.left + x, over.top - under.top + y);
            const float keep = 1 - static_cast<float>(source >> 24) / 255;
            std::uint32_t mixed = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const float value =
                    static_cast<float>((source >> shift) & 0xFF) + ((pixel >> shift) & 0xFF) * keep;
                mixed |= static_cast<std::uint32_t>(std::lround(value)) << shift;
            }
            pixel = mixed;
        }
    }
    EXPECT_LE(MostApart(both, expected), 2);
    EXPECT_GT(MostApart(both, under), 128);
}

TEST_F(Drawing, AnOutlinedNumberIsOneQuadOnceMadeAndKeepsItWhileItFades)
{
    const Color page = Color::Hex(0x406080);
    // Faded by the painter, or by the paint's own colours.
    const auto scene = [&](bool asOne, float alpha, Vec2 second = {60.7f, 110.2f},
                           float paintAlpha = 1) {
        return [=](Painter& painter) {
            painter.DrawRect({2, 2, 716, 1276}, page);
            painter.PushAlpha(alpha);
            painter.DrawText(LayoutText("12.3K", {.size = 60}), {40.3f, 100.6f},
                {.color = Color::White.WithAlpha(paintAlpha),
                    .outlineWidth = 6,
                    .asOnePicture = asOne});
            // A critical number's gradient, over the first.
            painter.DrawText(LayoutText("987", {.size = 90}), second,
                {.color = Color::Hex(0xffe040).WithAlpha(paintAlpha),
                    .bottomColor = Color::Hex(0xff4020),
                    .outlineWidth = 8,
                    .asOnePicture = asOne});
            painter.PopAlpha();
        };
    };
    const auto paint = [&](const Display::Scene& frame) {
        display.Paint(frame);
        return display.GetRenderer().ReadPixels();
    };
    Renderer& renderer = display.GetRenderer();
    renderer.CountSources(true);
    const Bitmap letterByLetter = display.Capture(scene(false, 1));
    const int passes = 2 * (1 + 2 * 5 + 2 * 3);
    ASSERT_EQ(renderer.Triangles(), passes);

    // Until the line's picture is made, its outline and then its letters, letter by letter, as
    // before, each number's over the last's.
    EXPECT_EQ(MostApart(paint(scene(true, 1)), letterByLetter), 0);
    EXPECT_EQ(renderer.Triangles(), passes);
    EXPECT_EQ(renderer.WithheldTexts(), 0);

    display.WaitForArt();
    const Bitmap whole = paint(scene(true, 1));
    EXPECT_EQ(renderer.Triangles(), 2 * (1 + 1 + 1));
    EXPECT_LE(MostApart(whole, letterByLetter), 2);
    const auto counts = renderer.TrianglesBySource();
    const auto outlines = std::ranges::find(
        counts, "letters' outlines", [](const auto& entry) { return entry.first; });
    EXPECT_TRUE(outlines == counts.end() || outlines->second == 0);

    // A fade is the quad's: at once the same picture, the whole number mixed with the page.
    const Vec2 apart{60.7f, 400.2f};
    const Bitmap shown = display.Capture(scene(true, 1, apart));
    const float alpha = 0.4f;
    const Bitmap faded = paint(scene(true, alpha, apart));
    EXPECT_EQ(renderer.Triangles(), 2 * (1 + 1 + 1));
    Bitmap expected = shown;
    const Vertex::Rgba under = Vertex::Rgba::From(page);
    const std::uint8_t below[] = {under.b, under.g, under.r};
    // Within the page, which leaves a pixel of the canvas round it.
    for (int y = 1; y < expected.height - 1; ++y) {
        for (int x = 1; x < expected.width - 1; ++x) {
            std::uint32_t& pixel = expected.At(x, y);
            std::uint32_t mixed = pixel & 0xFF000000;
            for (int channel = 0; channel < 3; ++channel) {
                const auto value = static_cast<float>((pixel >> (8 * channel)) & 0xFF);
                mixed |= static_cast<std::uint32_t>(
                             std::lround(alpha * value + (1 - alpha) * below[channel]))
                    << (8 * channel);
            }
            pixel = mixed;
        }
    }
    EXPECT_LE(MostApart(faded, expected), 2);
    EXPECT_LE(MostApart(paint(scene(true, 1, apart, alpha)), expected), 2);
    EXPECT_EQ(renderer.Triangles(), 2 * (1 + 1 + 1));
}

TEST_F(Drawing, AnOutlinedNumberScaledALittleIsOnePictureOnceMade)
{
    const Color page = Color::Hex(0x406080);
    // Under a camera's slight zoom, at the end of a critical number's slam, and turned a little:
    // each read from the letters' size at rest. Early in a slam the letters are made larger, and a
    // picture of the line at each such size would crowd the atlas: those keep their letters.
    struct Case {
        const char* name;
        Affine transform;
        bool isWhole;
    };
    const Case cases[] = {
        {"zoomed", Affine::From({13.2f, -7.7f}, 0, {1.07f, 1.07f}), true},
        {"slammed", Affine::From({-20.4f, -40.3f}, 0, {1.12f, 1.12f}), true},
        {"turned", Affine::From({30.1f, -20.6f}, 0.05f, {1.1f, 1.1f}), true},
        {"early in a slam", Affine::From({-20.2f, -40.5f}, 0, {1.4f, 1.4f}), false},
    };
    Renderer& renderer = display.GetRenderer();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const auto scene = [&](bool asOne) {
            return [=](Painter& painter) {
                painter.DrawRect({2, 2, 716, 1276}, page);
                painter.PushTransform(one.transform);
                painter.DrawText(LayoutText("12.3K", {.size = 60}), {40.3f, 300.6f},
                    {.color = Color::White, .outlineWidth = 6, .asOnePicture = asOne});
                painter.DrawText(LayoutText("987", {.size = 90}), {60.7f, 410.2f},
                    {.color = Color::Hex(0xffe040),
                        .bottomColor = Color::Hex(0xff4020),
                        .outlineWidth = 8,
                        .asOnePicture = asOne});
                painter.PopTransform();
            };
        };
        const Bitmap letterByLetter = display.Capture(scene(false));
        ASSERT_EQ(renderer.Triangles(), 2 * (1 + 2 * 5 + 2 * 3));
        display.Capture(scene(true));
        renderer.CountSources(true);
        display.Paint(scene(true));
        const Bitmap whole = renderer.ReadPixels();
        std::map<std::string, int, std::less<>> laid;
        for (const auto& [source, triangles] : renderer.TrianglesBySource())
            laid[std::string(source)] += triangles;
        renderer.CountSources(false);
        if (!one.isWhole) {
            EXPECT_EQ(laid["outlined letters"], 0);
            EXPECT_EQ(laid["letters' outlines"], 2 * (5 + 3));
            continue;
        }
        // Each number one layer, its outline under its letters, in every frame once it is made.
        EXPECT_GE(laid["outlined letters"], 2 * 2);
        EXPECT_EQ(laid["letters' outlines"], 0);
        EXPECT_EQ(laid["letters"], 0);
        // The same letters made at the same size, each within half a pixel of where it lay
        // alone: the same ink, centred where it was.
        const std::uint32_t under = Vertex::Rgba::From(page).b | (Vertex::Rgba::From(page).g << 8) |
            (Vertex::Rgba::From(page).r << 16);
        const Ink before = InkOver(letterByLetter, under);
        const Ink after = InkOver(whole, under);
        EXPECT_NEAR(after.amount / before.amount, 1, 0.02);
        EXPECT_NEAR(after.centre.x, before.centre.x, 0.3);
        EXPECT_NEAR(after.centre.y, before.centre.y, 0.3);
    }
}

TEST_F(Drawing, RoundedBoxesKeepTheirTrueShapeFromAFewQuads)
{
    /// A box in the canvas's units, drawn under `scale`, and the colour it is filled with.
    struct Case {
        Rect area;
        float radius;
        float scale;
        std::uint32_t color;
        float blur = 0;
    };
    const Case cases[] = {
        {{40.3f, 30.7f, 200, 120}, 24, 1, Red},        // off the pixels
        {{300, 30, 101, 101}, 50.5f, 1, Green},        // a circle
        {{460, 40, 150, 80}, 0, 1, Blue},              // square corners, still soft
        {{40, 300, 300, 40}, 20, 1, White},            // ends that are half circles
        {{150, 150, 60, 30}, 6, 3, Red},               // magnified: its corners fill 9 pixels
        {{400, 250, 4, 90}, 1.5f, 1, Green},           // thinner than its corner's picture
        {{200, 800, 200, 200}, 100, 1, White, 120.3f}, // a wide glow, softer than it is large
    };
    Draw([&](Painter& painter) {
        for (const Case& it : cases) {
            painter.PushTransform(Affine::From({}, 0, {it.scale, it.scale}));
            painter.DrawBox(
                it.area, {.color = Color::Hex(it.color), .radius = it.radius, .blur = it.blur});
            painter.PopTransform();
        }
    });
    // Seven boxes of at most nine quads, where their curves took 58 to 238 triangles each.
    EXPECT_LE(display.GetRenderer().Triangles(), 7 * 18);

    // Each pixel is covered by how far its centre lies inside the edge, up to half a pixel or half
    // the blur on either side of it, give or take a sixteenth; the picture is at half the canvas's
    // size.
    for (const Case& it : cases) {
        SCOPED_TRACE(it.area.x);
        const float toPixels = it.scale / 2;
        const Rect box{
            it.area.x * toPixels, it.area.y * toPixels, it.area.w * toPixels, it.area.h * toPixels};
        const float radius = it.radius * toPixels;
        const float soft = std::max(0.5f, it.blur / 2 * toPixels);
        const int margin = static_cast<int>(soft) + 2;
        int wrong = 0;
        for (int y = int(box.y) - margin; y < int(box.Bottom()) + margin; ++y) {
            for (int x = int(box.x) - margin; x < int(box.Right()) + margin; ++x) {
                const Vec2 away{std::abs(x + 0.5f - box.Center().x) - box.w / 2 + radius,
                    std::abs(y + 0.5f - box.Center().y) - box.h / 2 + radius};
                const float outside = std::hypot(std::max(away.x, 0.f), std::max(away.y, 0.f)) +
                    std::min(std::max(away.x, away.y), 0.f) - radius;
                const float covered = std::clamp((soft - outside) / (2 * soft), 0.f, 1.f);
                const std::uint32_t got = picture.At(x, y);
                for (int shift = 0; shift < 24; shift += 8) {
                    const float want = float(Page >> shift & 0xff) * (1 - covered) +
                        float(it.color >> shift & 0xff) * covered;
                    if (std::abs(float(got >> shift & 0xff) - want) > 16) {
                        ++wrong;
                        break;
                    }
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(Drawing, AnOutlinedBoxShowsItsInkOnlyInTheRingAndItsGradientWithin)
{
    constexpr std::uint32_t Black = 0;
    Draw([&](Painter& painter) {
        painter.DrawBox({100, 100, 400, 300},
            {.color = Color::Hex(Red),
                .bottomColor = Color::Hex(Blue),
                .radius = 40,
                .outlineWidth = 12,
                .outlineColor = Color::White});
        painter.DrawBox({100, 600, 400, 200},
            {.color = Color::Hex(Green).WithAlpha(0.5f),
                .radius = 30,
                .outlineWidth = 8,
                .outlineColor = Color::Hex(Black)});
        // Turned and stretched, as a popup's frame is while it opens.
        painter.PushTransform(Affine::From({400, 1050}, 30, {1.5f, 0.8f}));
        painter.DrawBox(
            {-100, -60, 200, 120}, {.color = Color::Hex(Blue), .radius = 30, .outlineWidth = 10});
        painter.PopTransform();
    });
    // A ring's eight pieces, and a fill's thirteen: its straight edges split where they turn
    // steady.
    EXPECT_LE(display.GetRenderer().Triangles(), 3 * (16 + 26));
    const auto channel = [&](Vec2 point, int shift) {
        return static_cast<int>(At(point) >> shift & 0xff);
    };
    // The ring, along each edge and across the corner; a corner's tip lies outside it.
    for (const Vec2 ink : {Vec2{300, 106}, Vec2{106, 250}, Vec2{494, 250}, Vec2{300, 394},
             Vec2{100 + 40 - 40 * 0.707f + 6, 100 + 40 - 40 * 0.707f + 6}})
        EXPECT_EQ(At(ink), White) << ink.x << ", " << ink.y;
    EXPECT_EQ(At({102, 102}), Page);
    // Within it the gradient, red at the top to blue at the bottom.
    EXPECT_GT(channel({300, 130}, 16), 200);
    EXPECT_LT(channel({300, 130}, 0), 50);
    EXPECT_NEAR(channel({300, 250}, 16), channel({300, 250}, 0), 2);
    EXPECT_GT(channel({300, 370}, 0), 200);
    // A see-through box shows the page through its middle, not the ink of its ring.
    const std::uint32_t halfGreen = 0x0d8f1e;
    for (const int shift : {0, 8, 16})
        EXPECT_NEAR(channel({300, 700}, shift), int(halfGreen >> shift & 0xff), 3) << shift;
    EXPECT_EQ(At({104, 700}), Black);
    // The turned box: its middle, its ring on the long side, and outside its turned corner.
    EXPECT_EQ(At({400, 1050}), Blue);
    const Vec2 across = Vec2::FromAngle(120) * (60 * 0.8f - 4);
    EXPECT_EQ(At(Vec2{400, 1050} + across), Black);
    EXPECT_EQ(At(Vec2{400, 1050} + Vec2::FromAngle(30) * 160 + Vec2::FromAngle(120) * 48), Page);
}

TEST_F(Drawing, AnOpaqueFillMeetsItsOutlineWithoutThePageShowingBetween)
{
    // White ink round a red fill: wherever one gives way to the other, the pixel mixes the two, so
    // its red stays full. Where the page showed through the seam, it would be darker. The boxes lie
    // at quarters of a pixel, so that the seam falls at each place in a pixel.
    Draw([&](Painter& painter) {
        for (int i = 0; i < 4; ++i) {
            const float offset = float(i) * 0.5f;
            painter.DrawBox({100 + offset, 100 + float(i) * 120 + offset, 400, 100},
                {.color = Color::Hex(Red),
                    .radius = 24,
                    .outlineWidth = 7,
                    .outlineColor = Color::White});
        }
    });
    EXPECT_LE(display.GetRenderer().Triangles(), 4 * 42);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // In pixels of the picture: across the left edge, and down across the top, from where the
        // ink is whole to well inside the fill.
        const int left = 50, top = 50 + i * 60;
        for (int step = 2; step < 10; ++step) {
            EXPECT_GE(picture.At(left + step, top + 25) >> 16 & 0xff, 0xf4u) << "across " << step;
            EXPECT_GE(picture.At(left + 100, top + step) >> 16 & 0xff, 0xf4u) << "down " << step;
        }
    }
}

TEST_F(Drawing, LargeOpaqueArtReplacesWhatIsUnderItAndTheRestIsBlended)
{
    const Sprite white("Test/white");
    Draw([&](Painter& painter) {
        painter.DrawRect({0, 0, 720, 1280}, Color::Hex(Red));
        painter.DrawSprite(white, {0, 0, 600, 600});
        // Too small to be worth a change of blending, faded, and added.
        painter.DrawSprite(white, {0, 700, 100, 100});
        painter.DrawSprite(white, {100, 700, 600, 600}, {.tint = Color::White.WithAlpha(0.5f)});
        painter.DrawSprite(white, {0, 1000, 90, 90}, {.tint = Color::Hex(Blue), .additive = true});
    });
    // In pixels at half the canvas's size: the page and the large picture are laid as they are.
    const double unblended = 360.0 * 640 + 300 * 300;
    const double blended = 50 * 50 + 300 * 290 + 45 * 45;
    const Renderer& renderer = display.GetRenderer();
    EXPECT_NEAR(renderer.PixelsCovered(), unblended + blended, 50);
    EXPECT_NEAR(renderer.PixelsBlended(), blended, 50);
    EXPECT_EQ(At({300, 300}), White);
    EXPECT_EQ(At({50, 750}), White);
    EXPECT_EQ(At({400, 650}), Red);
    EXPECT_NEAR(static_cast<double>(At({400, 1000}) >> 8 & 0xff), 0x80, 2);
    EXPECT_EQ(At({40, 1040}), Red | Blue);
}

TEST_F(Drawing, AMostlyEmptyPictureIsLaidOnlyWhereItHasInkAndLooksAsItsWholeBoxWould)
{
    // A soft ring with a dot in its middle: empty corners, and a hollow between the two.
    const Sprite hollow("Test/hollow");
    struct Case {
        const char* name;
        Rect area;
        float degrees;
        SpriteStyle style;
    };
    const Case cases[] = {
        {"texel for pixel", {100, 100, 512, 512}, 0, {}},
        {"between pixels, enlarged", {80.3f, 120.7f, 590, 590}, 0, {}},
        {"shrunk and faded", {200, 700, 300, 300}, 0, {.tint = Color::White.WithAlpha(0.6f)}},
        {"mirrored and added", {100, 100, 512, 560}, 0, {.additive = true, .flipX = true}},
        {"turned", {100, 300, 512, 512}, 30, {}},
        {"turned and slanted", {110, 310, 500, 380}, 77, {.flipX = true}},
    };
    const Renderer& renderer = display.GetRenderer();
    for (const Case& it : cases) {
        const auto draw = [&](bool whole) {
            Draw([&](Painter& painter) {
                painter.DrawRect({0, 0, 720, 1280}, Color::Hex(0x604020));
                // A fan over the whole box reads the same texels and leaves nothing out; it is
                // mirrored by its place, not by its texels.
                SpriteStyle style = it.style;
                const bool mirrors = whole && std::exchange(style.flipX, false);
                painter.PushTransform(
                    Affine::About(it.area.Center(), it.degrees, {mirrors ? -1.f : 1.f, 1}));
                if (whole)
                    painter.DrawFilled(hollow, it.area, FillMode::Clockwise, 1, style);
                else
                    painter.DrawSprite(hollow, it.area, style);
                painter.PopTransform();
            });
            return renderer.PixelsBlended();
        };
        draw(false);
        display.WaitForArt();
        const double cut = draw(false);
        const Bitmap laid = picture;
        const double box = draw(true);
        // Its corners and the hollow are more than half of the box, which cutting it into bands
        // of whole texels gives back only in part.
        EXPECT_LT(cut, 0.8 * box) << it.name;
        EXPECT_GT(cut, 0.3 * box) << it.name;
        // Nothing seams, doubles or is left out: rounding apart, the pixels are the whole box's.
        EXPECT_LE(MostApart(laid, picture), 2) << it.name;
    }
}

TEST_F(Drawing, LargeArtWithAnySeeThroughPixelIsStillBlended)
{
    // Opaque but for a hole in its middle, and as large as the ground.
    const Sprite window("Test/window");
    Draw([&](Painter& painter) {
        painter.DrawRect({0, 0, 720, 1280}, Color::Hex(Blue));
        painter.DrawSprite(window, {0, 0, 720, 720});
    });
    // Only the page is laid unblended; the hole need not be drawn at all.
    const Renderer& renderer = display.GetRenderer();
    EXPECT_NEAR(renderer.PixelsCovered() - renderer.PixelsBlended(), 360.0 * 640, 50);
    EXPECT_GT(renderer.PixelsBlended(), 360.0 * 360 * 3 / 4);
    EXPECT_EQ(At({360, 360}), Blue);
    EXPECT_EQ(At({60, 360}), Red);
}

TEST_F(Drawing, TheWorldInALargeWindowIsDrawnAtTheFieldsSizeAndEnlarged)
{
    Spawn(R"("Camera": {"size": 15})");
    Spawn(
        R"("SpriteRenderer": {"sprite": "Test/white", "size": 4, "layer": "Ground", "color": "#00ff00"})");
    // The square on the canvas: 4 of the 30 world units that the canvas is high.
    const float side = 4 * CanvasSize::Height / 30;
    const Vec2 centre = Camera::WorldToCanvas({});

    // A window no larger than the field's size is drawn in straight.
    DrawWorld();
    EXPECT_NEAR(display.GetRenderer().PixelsCovered(), side * side / 4, side);
    EXPECT_EQ(At(centre), Green);

    Display large{{.width = 1440, .height = 2560, .offscreen = true}};
    const auto draw = [&] {
        return large.Capture([](Painter& painter) { WorldView::Current().Draw(painter); });
    };
    draw();
    large.WaitForArt();
    const Bitmap shown = draw();
    const Renderer& renderer = large.GetRenderer();
    // The square at the field's own size, and the field laid over the whole window.
    EXPECT_NEAR(renderer.PixelsCovered(), side * side + 1440.0 * 2560, 2 * side);
    EXPECT_EQ(renderer.PixelScale(), 2);
    const auto at = [&](Vec2 canvas) {
        return shown.At(static_cast<int>(canvas.x * 2), static_cast<int>(canvas.y * 2)) & White;
    };
    // Enlarged, its edges are still where they belong, to within a pixel of the field.
    for (const Vec2 inward : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const Vec2 edge = centre - inward * (side / 2);
        EXPECT_EQ(at(edge + inward * 1.5f), Green);
        EXPECT_EQ(at(edge - inward * 1.5f), Page);
    }
}

TEST_F(Drawing, TheWorldUnderAnOpaquePanelAcrossTheCanvasIsNotDrawn)
{
    Spawn(R"("Camera": {"size": 15})");
    // Green over the whole canvas, and more.
    Spawn(
        R"("SpriteRenderer": {"sprite": "Test/white", "size": 40, "layer": "Ground", "color": "#00ff00"})");
    Object& panel = World::SceneRoot().CreateChild();
    WorldView::Current().CoverBelow(panel.AddComponent<Camera>(), 1000);
    const Renderer& renderer = display.GetRenderer();

    // In pixels at half the canvas's size: the world stops a unit under the panel's top.
    DrawWorld();
    EXPECT_NEAR(renderer.PixelsCovered(), 360.0 * 500, 360);
    EXPECT_EQ(At({360, 990}), Green);
    EXPECT_EQ(At({360, 1010}), Page);

    Display large{{.width = 1440, .height = 2560, .offscreen = true}};
    const auto draw = [&] {
        return large.Capture([](Painter& painter) { WorldView::Current().Draw(painter); });
    };
    draw();
    large.WaitForArt();
    Bitmap shown = draw();
    // The field and its enlarged copy stop there too.
    EXPECT_NEAR(large.GetRenderer().PixelsCovered(), 720.0 * 1000 + 1440.0 * 2000, 2 * 1440);
    EXPECT_EQ(shown.At(720, 1990) & White, Green);
    EXPECT_EQ(shown.At(720, 2010) & White, Page);

    // With the panel gone, all of it is drawn.
    panel.SetActive(false);
    shown = draw();
    EXPECT_NEAR(large.GetRenderer().PixelsCovered(), 720.0 * 1280 + 1440.0 * 2560, 2 * 1440);
    EXPECT_EQ(shown.At(720, 2500) & White, Green);
}

TEST_F(Drawing, TheEnlargedFieldIsNotLaidWhereItIsHidden)
{
    Spawn(R"("Camera": {"size": 15})");
    Spawn(
        R"("SpriteRenderer": {"sprite": "Test/white", "size": 40, "layer": "Ground", "color": "#00ff00"})");
    Display large{{.width = 1440, .height = 2560, .offscreen = true}};
    // Two panels that overlap, one of them partly off the canvas, and one between texels.
    const std::vector<Rect> panels{{100, 200, 300, 400}, {300, 500, 200, 200},
        {600, 1100, 300, 100}, {50.5f, 900.25f, 100, 100}};
    const auto draw = [&](std::span<const Rect> hidden) {
        return large.Capture([&](Painter& painter) { WorldView::Current().Draw(painter, hidden); });
    };
    draw({});
    large.WaitForArt();
    draw({});
    const double whole = large.GetRenderer().PixelsCovered();
    const Bitmap shown = draw(panels);
    // Two pixels to a unit. The union of the panels, cut to the canvas and to whole texels.
    const double left = 300.0 * 400 + 200.0 * 100 + 100.0 * 100 + 120.0 * 100 + 99.0 * 99;
    EXPECT_NEAR(whole - large.GetRenderer().PixelsCovered(), 4 * left, 1);
    const auto at = [&](Vec2 canvas) {
        return shown.At(static_cast<int>(canvas.x * 2), static_cast<int>(canvas.y * 2)) & White;
    };
    for (const Vec2 point : {Vec2{101, 201}, Vec2{399, 599}, Vec2{499, 699}, Vec2{719, 1199},
             Vec2{51.5f, 901.5f}, Vec2{149.5f, 999.5f}})
        EXPECT_EQ(at(point), Page) << point.x << ", " << point.y;
    for (const Vec2 point : {Vec2{99, 201}, Vec2{401, 201}, Vec2{299, 701}, Vec2{501, 650},
             Vec2{599, 1150}, Vec2{650, 1201}, Vec2{50, 950}, Vec2{151, 950}})
        EXPECT_EQ(at(point), Green) << point.x << ", " << point.y;
}

TEST_F(Drawing, AWindowOverAnEnlargedFieldGetsItsPageOnlyWhereTheFieldIsNotLaid)
{
    Spawn(R"("Camera": {"size": 15})");
    // Green over the whole canvas, and more.
    Spawn(
        R"("SpriteRenderer": {"sprite": "Test/white", "size": 40, "layer": "Ground", "color": "#00ff00"})");
    // Red over it in the frames before, so that what is left of them shows.
    Object& before = Spawn(
        R"("SpriteRenderer": {"sprite": "Test/white", "size": 40, "layer": "Actors", "color": "#ff0000"})");
    Camera& menu = World::SceneRoot().CreateChild().AddComponent<Camera>();
    WorldView& view = WorldView::Current();
    // Panels that hide the field, one of them between pixels of a window that is not twice the
    // field's size, with edges on the centres of its pixels, and one over another's corner, so
    // that the page's pieces meet between pixels.
    const std::vector<Rect> panels{
        {100, 200, 300, 400}, {50.5f, 900.25f, 100.3f, 99.6f}, {301.3f, 500.6f, 200, 200}};
    for (const auto& [width, height] : {std::pair{1440, 2560}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Display large{{.width = width, .height = height, .offscreen = true}};
        const float scale = static_cast<float>(width) / CanvasSize::Width;
        const auto draw = [&](std::span<const Rect> hidden) {
            return large.Capture([&](Painter& painter) { view.Draw(painter, hidden); });
        };
        before.SetActive(true);
        view.CoverBelow(menu, CanvasSize::Height);
        draw({});
        large.WaitForArt();
        // All of the window is the field's.
        Bitmap shown = draw({});
        EXPECT_EQ(large.GetRenderer().PixelsPaged(), 0);
        EXPECT_EQ(shown.At(width / 2, height - 1) & White, Red);
        before.SetActive(false);

        // Hidden under the panels and cut under a menu, it leaves the page there, and nothing of
        // the frames before.
        view.CoverBelow(menu, 1000);
        shown = draw(panels);
        const double paged = large.GetRenderer().PixelsPaged();
        const double window = static_cast<double>(width) * height;
        // Below the menu's top, and the panels: 720 by 280 units and 300 by 400, 100 by 100 and
        // 200 by 200 less the corner that two share, of the canvas's 720 by 1280.
        EXPECT_NEAR(paged / window,
            (720.0 * 280 + 300.0 * 400 + 100.0 * 100 + 200.0 * 200 - 99.0 * 99) / (720 * 1280),
            0.01);
        std::size_t stale = 0, page = 0, beyond = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Vec2 canvas{
                    (static_cast<float>(x) + 0.5f) / scale, (static_cast<float>(y) + 0.5f) / scale};
                const bool isHidden =
                    canvas.y > 1001 || std::ranges::any_of(panels, [&](const Rect& panel) {
                        return Rect{panel.x + 1, panel.y + 1, panel.w - 2, panel.h - 2}.Contains(
                            canvas);
                    });
                // The page reaches no further than the pixels that the edge of what hides the
                // field cuts, which what covers it reaches past.
                const Rect square{static_cast<float>(x) / scale, static_cast<float>(y) / scale,
                    1 / scale, 1 / scale};
                const bool isCut = square.Bottom() > 1000 ||
                    std::ranges::any_of(
                        panels, [&](const Rect& panel) { return panel.Overlaps(square); });
                const std::uint32_t pixel = shown.At(x, y) & White;
                stale += pixel == Red || (isHidden && pixel != Page);
                beyond += pixel == Page && !isCut;
                page += pixel == Page;
            }
        EXPECT_EQ(stale, 0);
        EXPECT_EQ(beyond, 0);
        // Each of them is filled once, and counted once.
        EXPECT_EQ(paged, static_cast<double>(page));
    }
}

TEST_F(Drawing, AnEnlargedFieldUnderManySmallPanelsIsLaidInBoundedParts)
{
    Spawn(R"("Camera": {"size": 15})");
    Spawn(
        R"("SpriteRenderer": {"sprite": "Test/white", "size": 40, "layer": "Ground", "color": "#00ff00"})");
    Display large{{.width = 1440, .height = 2560, .offscreen = true}};
    // A grid of small panels with gaps between them, staggered row by row.
    std::vector<Rect> panels;
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 20; ++column)
            panels.push_back({column * 36.f + (row % 2) * 12.f, row * 30.f, 20, 20});
    const auto draw = [&](std::span<const Rect> hidden) {
        return large.Capture([&](Painter& painter) { WorldView::Current().Draw(painter, hidden); });
    };
    draw({});
    large.WaitForArt();
    draw({});
    // Each part is two triangles, and the whole field is laid in one.
    const int others = large.GetRenderer().Triangles() - 2;
    const Bitmap shown = draw(panels);
    const int parts = (large.GetRenderer().Triangles() - others) / 2;
    EXPECT_GT(parts, 20);
    EXPECT_LE(parts, 128);
    // What is still left out is hidden; the field shows everywhere else.
    EXPECT_EQ(shown.At(2 * 5, 2 * 5) & White, Page);
    for (const Vec2 point : {Vec2{25, 5}, Vec2{5, 25}, Vec2{700, 1100}})
        EXPECT_EQ(
            shown.At(static_cast<int>(point.x * 2), static_cast<int>(point.y * 2)) & White, Green)
            << point.x << ", " << point.y;
}

TEST_F(Drawing, ABoxLaysItsOpaqueInsideUnblendedAndARingLeavesItsInsideOut)
{
    const Rect area{100, 100, 400, 300};
    // In pixels at half the canvas's size.
    const double page = 360.0 * 640;
    const double box = 200.0 * 150;
    const Renderer& renderer = display.GetRenderer();
    const auto draw = [&](const BoxStyle& style) {
        Draw([&](Painter& painter) {
            painter.DrawRect({0, 0, 720, 1280}, Color::Hex(Red));
            painter.DrawBox(area, style);
        });
    };

    // Each pixel of the box is laid once, and only its corners and a rim along its edges blended.
    draw({.color = Color::Hex(Blue), .radius = 40});
    EXPECT_NEAR(renderer.PixelsCovered(), page + box, box * 0.02);
    EXPECT_LT(renderer.PixelsBlended(), box / 5);
    EXPECT_EQ(At(area.Center()), Blue);
    for (const Vec2 inward : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const Vec2 edge = area.Center() - inward * Vec2{area.w / 2, area.h / 2};
        // Just inside the edge, where the unblended part starts, and just outside.
        for (const float depth : {3.f, 5.f, 40.f})
            EXPECT_EQ(At(edge + inward * depth), Blue) << edge.x << ", " << edge.y << ": " << depth;
        EXPECT_EQ(At(edge - inward * 3), Red) << edge.x << ", " << edge.y;
    }

    // A ring with nothing inside covers little more than its ink, and what lies under it shows.
    draw({.color = Color::Clear, .radius = 40, .outlineWidth = 12, .outlineColor = Color::White});
    EXPECT_LT(renderer.PixelsCovered() - page, box / 4);
    EXPECT_EQ(At(area.Center()), Red);
    EXPECT_EQ(At({300, 106}), White);
    EXPECT_EQ(At({300, 116}), Red);
    EXPECT_EQ(At({106, 250}), White);
    EXPECT_EQ(At({120, 250}), Red);
}

TEST_F(Drawing, ABoxLaidInOneDrawTakesNinePiecesAndALargeOnesOpaqueInsideThirteen)
{
    // In pixels at half the canvas's size.
    struct Case {
        const char* name;
        Rect area;
        BoxStyle style;
        int triangles;
        bool isBlended;
    };
    const Case cases[] = {
        // A health bar: too small for its inside to be drawn apart, so nothing splits its edges.
        {"small opaque", {100, 100, 98, 24}, {.color = Color::Hex(Green), .radius = 6}, 18, true},
        {"small see-through", {100, 100, 98, 24},
            {.color = Color::Hex(Green).WithAlpha(0.5f), .radius = 6}, 18, true},
        {"small gradient", {100, 100, 98, 24},
            {.color = Color::Hex(Red), .bottomColor = Color::Hex(Blue), .radius = 6}, 18, true},
        // Its inside drawn unblended, and its edges split where they turn steady.
        {"large opaque", {100, 100, 400, 200}, {.color = Color::Hex(Green), .radius = 20}, 26,
            false},
    };
    const Renderer& renderer = display.GetRenderer();
    for (const Case& it : cases) {
        SCOPED_TRACE(it.name);
        Draw([&](Painter& painter) { painter.DrawBox(it.area, it.style); });
        // With the soft rim of half a pixel round it.
        const double pixels = (it.area.w / 2 + 1) * (it.area.h / 2 + 1);
        EXPECT_EQ(renderer.Triangles(), it.triangles);
        EXPECT_NEAR(renderer.PixelsCovered(), pixels, pixels * 0.02);
        if (it.isBlended)
            EXPECT_NEAR(renderer.PixelsBlended(), pixels, pixels * 0.02);
        else
            EXPECT_LT(renderer.PixelsBlended(), pixels / 5);
    }
}

TEST_F(Drawing, ArtLaidTexelForPixelAndPlainShapesAreReadExactlyTheRestSmoothly)
{
    // At half the canvas's size, the white square of 40 units is made at 8 pixels a unit: 640
    // units of the canvas show it texel for pixel.
    const Sprite white("Test/white");
    struct Case {
        const char* name;
        Rect area;
        bool isSmooth;
    };
    const Case cases[] = {
        {"texel for pixel", {0, 0, 640, 640}, false},
        {"half a pixel off", {1, 0, 640, 640}, true},
        {"enlarged", {0, 0, 700, 700}, true},
    };
    const Renderer& renderer = display.GetRenderer();
    for (const Case& it : cases) {
        const auto draw = [&] {
            Draw([&](Painter& painter) { painter.DrawSprite(white, it.area); });
        };
        draw();
        display.WaitForArt();
        draw();
        EXPECT_EQ(renderer.PixelsSmoothed() > 0, it.isSmooth) << it.name;
        EXPECT_EQ(At(it.area.Center()), White) << it.name;
    }

    // A rectangle and a box's opaque inside read only the middle of their pictures, wherever they
    // lie. A box's rim and corners are read exactly where their texels fall on the pixels: where
    // its edges lie a whole number of the corner picture's quarter pixels from the pixels'.
    struct BoxCase {
        const char* name;
        Rect area;
        float degrees;
        double leastSmoothed, mostSmoothed; ///< in pixels
    };
    const BoxCase boxes[] = {
        {"on whole pixels", {100, 100, 400, 300}, 0, 0, 0},
        {"on quarter pixels", {100.5f, 101, 400, 300}, 0, 0, 0},
        {"between them", {100.3f, 100, 400, 300}, 0, 1, 200 * 150 / 5.0},
        {"turned", {100, 100, 400, 300}, 10, 1, 200 * 150 / 5.0},
    };
    for (const BoxCase& it : boxes) {
        Draw([&](Painter& painter) {
            painter.DrawRect({10.3f, 20.7f, 700, 1200}, Color::Hex(Red));
            painter.PushTransform(Affine::About(it.area.Center(), it.degrees, {1, 1}));
            painter.DrawBox(it.area, {.color = Color::Hex(Blue), .radius = 40});
            painter.PopTransform();
        });
        EXPECT_GE(renderer.PixelsSmoothed(), it.leastSmoothed) << it.name;
        EXPECT_LE(renderer.PixelsSmoothed(), it.mostSmoothed) << it.name;
        EXPECT_EQ(At(it.area.Center()), Blue) << it.name;
        EXPECT_EQ(At({50, 1000}), Red) << it.name;
    }
}

TEST_F(Drawing, AShakenViewKeepsTheFieldOnWholePixels)
{
    // At 320/12 pixels a unit, a square of 12 units is 320 pixels: the white square of 40 units is
    // made at 8 pixels a unit, and laid texel for pixel round the origin.
    Object& eye = Spawn(R"("Camera": {"size": 12})");
    Spawn(R"("SpriteRenderer": {"sprite": "Test/white", "size": 12, "layer": "Ground"})");
    const Renderer& renderer = display.GetRenderer();
    DrawWorld();
    display.WaitForArt();
    struct Case {
        const char* name;
        Vec2 offset; ///< in units
        int shift;   ///< in pixels, right and down
    };
    const Case cases[] = {
        {"at rest", {}, 0},
        {"a third of a pixel off", {0.0125f, -0.0125f}, 0},
        {"a third of a pixel the other way", {-0.0125f, 0.0125f}, 0},
        {"two thirds of a pixel off", {-0.025f, 0.025f}, 1},
    };
    for (const Case& it : cases) {
        eye.GetComponent<Camera>()->offset = it.offset;
        DrawWorld();
        EXPECT_EQ(renderer.PixelsSmoothed(), 0) << it.name;
        // The square's edges are whole: its first column and row are white, the ones before not.
        const int left = 180 - 160 + it.shift, top = 320 - 160 + it.shift;
        EXPECT_EQ(picture.At(left, top) & White, White) << it.name;
        EXPECT_NE(picture.At(left - 1, top) & White, White) << it.name;
        EXPECT_NE(picture.At(left, top - 1) & White, White) << it.name;
    }

    // A turned view is left where it is: moving it would only smear it differently.
    const Sprite white("Test/white");
    const auto turned = [&](void (Painter::*push)(const Affine&)) {
        Draw([&](Painter& painter) {
            (painter.*push)(Affine::From({300.3f, 500.6f}, 20, {1, 1}));
            painter.DrawSprite(white, {-100, -100, 200, 200});
            painter.PopTransform();
        });
        return picture;
    };
    turned(&Painter::PushTransform);
    display.WaitForArt();
    const Bitmap asPushed = turned(&Painter::PushTransform);
    EXPECT_EQ(At({300, 500}), White);
    EXPECT_EQ(MostApart(turned(&Painter::PushTransformOnPixels), asPushed), 0);
}

TEST_F(Drawing, ArtReadSmoothlyStaysSmoothWhenExactShapesFollowIt)
{
    // Half a pixel off, the frame is read smoothly; the rectangle after it is read exactly from
    // the same texture, whose sampling the driver takes at once. The frame must show the same
    // with the rectangle after it as without.
    const Sprite frame("Test/frame");
    const Rect area{1, 1, 300, 300};
    const auto scene = [&](bool withRect) {
        return [&, withRect](Painter& painter) {
            painter.DrawSprite(frame, area);
            if (withRect)
                painter.DrawRect({400, 400, 100, 100}, Color::Hex(Green));
        };
    };
    Draw(scene(false));
    display.WaitForArt();
    Draw(scene(false));
    EXPECT_GT(display.GetRenderer().PixelsSmoothed(), 0);
    const Bitmap alone = picture;
    Draw(scene(true));
    EXPECT_EQ(At({450, 450}), Green);
    int differing = 0;
    for (int y = 0; y <= 152; ++y) {
        for (int x = 0; x <= 152; ++x)
            differing += (alone.At(x, y) & White) != (picture.At(x, y) & White);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(Drawing, AShapeThatOpensABatchIsCountedWithTheSamplingThatTheBatchSettlesOn)
{
    // After the large art laid unblended, the small rectangle, which reads the same either way,
    // opens a batch; the art after it, not laid texel for pixel, makes that batch read smoothly,
    // the rectangle's 50 by 50 pixels with it.
    const Sprite white("Test/white");
    const auto scene = [&](bool withRect) {
        return [&, withRect](Painter& painter) {
            painter.DrawSprite(white, {0, 640, 640, 640});
            if (withRect)
                painter.DrawRect({0, 700, 100, 100}, Color::Hex(Green));
            painter.DrawSprite(white, {1, 0, 300, 300});
        };
    };
    Draw(scene(false));
    display.WaitForArt();
    Draw(scene(false));
    const Renderer& renderer = display.GetRenderer();
    const double artAlone = renderer.PixelsSmoothed();
    EXPECT_GT(artAlone, 0);
    EXPECT_LT(artAlone, 160 * 160);
    Draw(scene(true));
    EXPECT_EQ(display.DrawCalls(), 2);
    EXPECT_NEAR(renderer.PixelsSmoothed() - artAlone, 50 * 50, 1);
    EXPECT_EQ(At({50, 750}), Green);
}

TEST_F(Drawing, ATexturesSamplingChangesOnlyForADrawLargeEnoughToPayForIt)
{
    // After the frame read smoothly, half a pixel off. Counted in a frame like the one before it,
    // as in play, where the texture keeps the sampling that the frame before left it with.
    const Sprite frame("Test/frame");
    const Sprite white("Test/white");
    struct Case {
        const char* name;
        std::function<void(Painter&)> after;
        int drawCalls, samplingChanges;
        Vec2 probe;
        std::uint32_t color;
    };
    const Case cases[] = {
        {"a thin ring round a large box",
            [](Painter& painter) {
                painter.DrawBox({100, 400, 400, 300},
                    {.color = Color::Clear,
                        .radius = 40,
                        .outlineWidth = 4,
                        .outlineColor = Color::White});
            },
            1, 0, {300, 402}, White},
        {"a box whose opaque inside is small",
            [](Painter& painter) {
                painter.DrawBox({100, 400, 200, 200}, {.color = Color::Hex(Blue), .radius = 20});
            },
            1, 0, {200, 500}, Blue},
        // Over the large picture, so that it cannot join the batch before it.
        {"a small shape alone after a picture with a texture of its own",
            [&](Painter& painter) {
                painter.DrawSprite(frame, {0, 0, 1100, 1100});
                painter.DrawRect({100, 1050, 50, 50}, Color::Hex(Green));
            },
            3, 0, {125, 1075}, Green},
        // At half the canvas's size the white square of 640 units is laid texel for pixel, over
        // more than a 128-pixel square: read exactly, and smoothly again for the next frame.
        {"a large picture laid texel for pixel",
            [&](Painter& painter) { painter.DrawSprite(white, {0, 640, 640, 640}); }, 2, 2,
            {320, 960}, White},
    };
    const Renderer& renderer = display.GetRenderer();
    for (const Case& it : cases) {
        const auto scene = [&](Painter& painter) {
            painter.DrawSprite(frame, {1, 1, 300, 300});
            it.after(painter);
        };
        Draw(scene);
        display.WaitForArt();
        Draw(scene);
        Draw(scene);
        EXPECT_EQ(display.DrawCalls(), it.drawCalls) << it.name;
        EXPECT_EQ(renderer.SamplingChanges(), it.samplingChanges) << it.name;
        EXPECT_GT(renderer.PixelsSmoothed(), 0) << it.name;
        EXPECT_EQ(At(it.probe), it.color) << it.name;
    }
}

TEST_F(Drawing, ADrawJoinsAnEarlierBatchDrawnTheSameWayOnlyPastDrawsThatItDoesNotOverlap)
{
    // Two large opaque boxes, whose insides are laid unblended, with a picture read smoothly
    // between them: beside both, it and the second box's edges join the first batch, and the
    // second inside the first's; over both, each is drawn in its turn.
    const Sprite frame("Test/frame");
    struct Probe {
        Vec2 at;
        std::uint32_t color;
    };
    struct Case {
        const char* name;
        Rect between;
        int drawCalls;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"beside", {460, 800, 200, 200}, 2, {{{560, 900}, Blue}, {{470, 810}, Red}}},
        {"over the first box and under the second", {300, 650, 200, 200}, 4,
            {{{350, 675}, Red}, {{350, 825}, Green}, {{400, 750}, Blue}}},
    };
    for (const Case& it : cases) {
        Draw([&](Painter& painter) {
            painter.DrawSprite(frame, {1, 1, 300, 300});
            painter.DrawBox({20, 400, 400, 300}, {.color = Color::Hex(Blue), .radius = 40});
            painter.DrawSprite(frame, it.between);
            painter.DrawBox({20, 800, 400, 300}, {.color = Color::Hex(Green), .radius = 40});
        });
        EXPECT_EQ(display.DrawCalls(), it.drawCalls) << it.name;
        EXPECT_EQ(At({100, 550}), Blue) << it.name;
        EXPECT_EQ(At({100, 950}), Green) << it.name;
        for (const auto& [at, color] : it.probes)
            EXPECT_EQ(At(at), color) << it.name << " at " << at.x << ", " << at.y;
    }
}
