#include "engine/graphics/ImageCache.h"
#include "engine/animation/FigureModel.h"
#include "engine/animation/FigurePlayer.h"
#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/KeptArt.h"
#include "engine/graphics/Sprite.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <span>

namespace {

/// Pictures of many sizes, each of one colour of its own, in an atlas of four cells: the first
/// holds the white block and is never emptied, so the other three are emptied again and again.
struct ImageCacheTest : testing::Test {
    static constexpr int Pictures = 90;
    /// Wider than the atlas, so it has a texture of its own, and taller than a band of rows that
    /// goes up at a time: each row of it is of its own colour, half of them translucent.
    static constexpr int Wide = Pictures;
    static constexpr int WideWidth = 1100, WideHeight = 131;

    ImageCacheTest()
    {
        std::ofstream(folder.Path() / "art.svg") << "<svg/>";
        sprites.reserve(Pictures + 1);
        Random random(7);
        for (int i = 0; i < Pictures; ++i) {
            sprites.push_back({.id = "Test/" + std::to_string(i),
                .file = (folder.Path() / "art.svg").string(),
                .exists = true});
            // Now and then one larger than a cell, which takes a block of them.
            const bool isLarge = i % 15 == 14;
            const int most = isLarge ? 700 : 400;
            sizes.emplace_back(random.Range(isLarge ? 520 : 4, most), random.Range(4, most));
        }
        sprites.push_back(
            {.id = "Test/wide", .file = (folder.Path() / "art.svg").string(), .exists = true});
        cache.Keep(MakeArt());
    }

    /// Every picture, kept as if an earlier run had made it.
    std::unique_ptr<KeptArt> MakeArt() const
    {
        auto art = std::make_unique<KeptArt>(folder.Path() / "none.art");
        for (int i = 0; i < Pictures; ++i) {
            const auto [width, height] = sizes[std::size_t(i)];
            Bitmap bitmap(width, height);
            std::ranges::fill(bitmap.pixels, ColorOf(i));
            art->Add(Key(i), 1, {0, 0, 1, 1}, bitmap);
        }
        Bitmap wide(WideWidth, WideHeight);
        for (int row = 0; row < WideHeight; ++row)
            std::fill_n(wide.pixels.begin() + row * WideWidth, WideWidth, ColorOfRow(row));
        art->Add(Key(Wide), 1, {0, 0, 1, 1}, wide);
        return art;
    }

    /// Premultiplied, with red and blue apart.
    static std::uint32_t ColorOfRow(int row)
    {
        const auto step = static_cast<std::uint32_t>(row % 0x80);
        return row % 2 ? 0xFF000000 | (0xF0 - step) << 16 | 0x3000 | step
                       : 0x80000000 | step << 16 | 0x2000 | (0x7F - step);
    }

    static std::uint32_t ColorOf(int picture)
    {
        return 0xFF000000 | static_cast<std::uint32_t>(picture * 0x3d1f5 + 0x10305);
    }
    ImageKey Key(int picture) const { return {.sprite = &sprites[std::size_t(picture)]}; }

    /// The pixels that the image takes in the atlas.
    SDL_Rect Place(const AtlasImage& image) const
    {
        const auto width = float(shown->AtlasWidth());
        const auto height = float(shown->AtlasHeight());
        return {int(std::lround(image.uv.x * width)), int(std::lround(image.uv.y * height)),
            int(std::lround(image.uv.w * width)), int(std::lround(image.uv.h * height))};
    }

    /// What lies in the atlas at the image's place, as it is on the graphics card.
    Bitmap Read(const AtlasImage& image) const
    {
        const SDL_Rect place = Place(image);
        Bitmap pixels(place.w, place.h);
        SDL_Texture* const before = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, image.texture);
        SDL_RenderReadPixels(
            renderer, &place, SDL_PIXELFORMAT_ARGB8888, pixels.pixels.data(), pixels.width * 4);
        SDL_SetRenderTarget(renderer, before);
        return pixels;
    }

    TemporaryFolder folder;
    std::vector<SpriteInfo> sprites;
    /// Of each picture, with the edge that filtering reads.
    std::vector<std::pair<int, int>> sizes;
    Display display{{.width = 64, .height = 64, .offscreen = true}};
    SDL_Renderer* renderer = SDL_GetRenderer(display.GetWindow().Handle());
    ImageCache cache{renderer, 1024};
    /// The cache whose atlas `Place` reads.
    const ImageCache* shown = &cache;
};

} // namespace

TEST_F(ImageCacheTest, EveryPictureShownIsItsOwnAfterCellsAreEmptiedManyTimes)
{
    Random random(11);
    std::vector<SDL_Rect> earlier(Pictures);
    int madeAgain = 0;
    for (int frame = 0; frame < 400; ++frame) {
        cache.BeginFrame();
        // A screen shows a few pictures, and now and then another screen shows others.
        const int screen = frame / 3;
        std::vector<std::pair<int, AtlasImage>> shown;
        for (int i = 0; i < 6; ++i) {
            const int picture = (screen * 7 + random.Range(0, 9)) % Pictures;
            if (std::ranges::find(shown, picture, &std::pair<int, AtlasImage>::first) !=
                shown.end())
                continue;
            // One that finds no room in the atlas has a texture of its own.
            const auto image = cache.Find(Key(picture), 1);
            if (image && image->texture == cache.White().texture)
                shown.emplace_back(picture, *image);
        }
        ASSERT_EQ(cache.AtlasWidth(), 1024);
        if (shown.empty())
            continue;
        for (std::size_t a = 0; a < shown.size(); ++a) {
            const auto& [picture, image] = shown[a];
            const SDL_Rect place = Place(image);
            SCOPED_TRACE(testing::Message() << "frame " << frame << ", picture " << picture);
            ASSERT_TRUE(place.x >= 0 && place.y >= 0 && place.x + place.w <= cache.AtlasWidth() &&
                place.y + place.h <= cache.AtlasHeight());
            for (std::size_t b = 0; b < a; ++b) {
                const SDL_Rect other = Place(shown[b].second);
                ASSERT_FALSE(SDL_HasIntersection(&place, &other));
            }
            const Bitmap pixels = Read(image);
            ASSERT_EQ(std::ranges::count(pixels.pixels, ColorOf(picture)), place.w * place.h);
            auto& before = earlier[std::size_t(picture)];
            madeAgain += before.w > 0 && (before.x != place.x || before.y != place.y);
            before = place;
        }
    }
    // Cells were emptied while pictures in them were still wanted, again and again.
    EXPECT_GT(cache.EmptiedCells(), 50);
    EXPECT_GT(madeAgain, 50);
}

TEST_F(ImageCacheTest, AnAtlasThatGrowsWiderThanItIsTallKeepsEveryPictureWhereItIsShown)
{
    ImageCache wider(renderer, 2048, 1024);
    wider.Keep(MakeArt());
    shown = &wider;
    // Pictures go up until it has grown, and as many again after, all of them shown.
    std::vector<int> placed;
    int placedBefore = 0;
    for (int picture = 0; picture < Pictures && int(placed.size()) < 2 * placedBefore + 1;
        ++picture) {
        wider.BeginFrame();
        for (const int earlier : placed)
            wider.Find(Key(earlier), 1);
        const auto image = wider.Find(Key(picture), 1);
        if (image && image->texture == wider.White().texture)
            placed.push_back(picture);
        if (wider.AtlasWidth() == 1024)
            placedBefore = int(placed.size());
    }
    ASSERT_EQ((std::pair{wider.AtlasWidth(), wider.AtlasHeight()}), (std::pair{2048, 1024}));
    ASSERT_GT(placedBefore, 4);
    ASSERT_EQ(int(placed.size()), 2 * placedBefore + 1);

    // Each reads back as its own, whole, whether it went up before or after.
    wider.BeginFrame();
    for (const int picture : placed) {
        const auto image = wider.Find(Key(picture), 1);
        ASSERT_TRUE(image);
        const SDL_Rect place = Place(*image);
        SCOPED_TRACE(testing::Message() << "picture " << picture);
        const auto [width, height] = sizes[std::size_t(picture)];
        EXPECT_EQ((std::pair{place.w, place.h}), (std::pair{width - 2, height - 2}));
        ASSERT_TRUE(
            place.x >= 0 && place.y >= 0 && place.x + place.w <= 2048 && place.y + place.h <= 1024);
        const Bitmap pixels = Read(*image);
        EXPECT_EQ(std::ranges::count(pixels.pixels, ColorOf(picture)), place.w * place.h);
    }
}

TEST_F(ImageCacheTest, TheAtlasGrowsToItsLargestSquareWhateverTheWindow)
{
    // A smaller atlas in a small window let the battle's art go and made it again, and a window
    // made larger later kept it.
    ImageCache grown(renderer);
    grown.Keep(MakeArt());
    shown = &grown;
    for (int picture = 0; picture < Pictures && grown.AtlasWidth() == 1024; ++picture) {
        grown.BeginFrame();
        grown.Find(Key(picture), 1);
    }
    EXPECT_EQ((std::pair{grown.AtlasWidth(), grown.AtlasHeight()}),
        (std::pair{ImageCache::LargestAtlasSize, ImageCache::LargestAtlasSize}));
}

TEST_F(ImageCacheTest, APictureWithATextureOfItsOwnKeepsItsColoursInEveryRow)
{
    cache.BeginFrame();
    const auto image = cache.Find(Key(Wide), 1);
    ASSERT_TRUE(image && image->texture);
    ASSERT_NE(image->texture, cache.White().texture);
    int width = 0, height = 0;
    SDL_QueryTexture(image->texture, nullptr, nullptr, &width, &height);
    ASSERT_EQ(width, WideWidth);
    ASSERT_EQ(height, WideHeight);

    // Copied as it is onto clear pixels, it reads back as it went up.
    SDL_Texture* const copy = SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    ASSERT_NE(copy, nullptr);
    SDL_Texture* const before = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, copy);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, image->texture, nullptr, nullptr);
    Bitmap pixels(width, height);
    SDL_RenderReadPixels(
        renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.pixels.data(), width * 4);
    SDL_SetRenderTarget(renderer, before);
    SDL_DestroyTexture(copy);

    for (int row = 0; row < height; ++row) {
        const auto line = std::span(pixels.pixels).subspan(std::size_t(row * width), width);
        EXPECT_EQ(std::ranges::count(line, ColorOfRow(row)), width)
            << "row " << row << ": " << std::hex << line[0] << " for " << ColorOfRow(row);
    }
}

TEST_F(ImageCacheTest, TheAtlasShareCountsEachPictureByKindAndWhetherItIsStillShown)
{
    cache.BeginFrame();
    std::int64_t all = 0;
    std::int64_t unshown = 0;
    for (int picture = 0; picture < 3; ++picture) {
        const std::optional<AtlasImage> image = cache.Find(Key(picture), 1);
        ASSERT_TRUE(image && image->texture);
        const SDL_Rect place = Place(*image);
        const std::int64_t pixels = std::int64_t{place.w + 2} * (place.h + 2);
        all += pixels;
        unshown += picture > 0 ? pixels : 0;
    }
    // Only the first is shown from then on.
    for (int frame = 0; frame < 20; ++frame) {
        cache.BeginFrame();
        ASSERT_TRUE(cache.Find(Key(0), 1));
    }
    const ImageCache::AtlasShare share = cache.AtlasShareOf(10);
    EXPECT_EQ(share.sprites, all);
    EXPECT_EQ(share.unshown, unshown);
    EXPECT_EQ(share.letters + share.corners + share.poses + share.parts + share.otherScales, 0);
    EXPECT_EQ(cache.AtlasShareOf(30).unshown, 0);
}

TEST_F(ImageCacheTest, ATextureOfItsOwnIsLetGoAFewSecondsAfterItWasLastShown)
{
    const std::size_t wideBytes = std::size_t{WideWidth} * WideHeight * 4;
    const auto showFor = [&](int frames, bool isWideShown) {
        for (int frame = 0; frame < frames; ++frame) {
            cache.BeginFrame();
            if (isWideShown)
                ASSERT_TRUE(cache.Find(Key(Wide), 1));
        }
    };
    // Shown on every frame, it stays, and it stays for a moment once it is no longer shown.
    showFor(300, true);
    EXPECT_EQ(cache.OwnTextureBytes(), wideBytes);
    showFor(60, false);
    EXPECT_EQ(cache.OwnTextureBytes(), wideBytes);
    showFor(120, false);
    EXPECT_EQ(cache.OwnTextureBytes(), 0u);
    // Asked for again, it is made again.
    showFor(1, true);
    EXPECT_EQ(cache.OwnTextureBytes(), wideBytes);
}

TEST(ImageCacheFormat, TexturesTakeTheDriversOrderOnlyWhereItIsOffered)
{
    struct Case {
        std::vector<Uint32> offered;
        Uint32 made;
    };
    const std::vector<Case> cases{
        {{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}, SDL_PIXELFORMAT_ABGR8888},
        {{SDL_PIXELFORMAT_ABGR8888}, SDL_PIXELFORMAT_ABGR8888},
        // A driver without it is handed the bitmaps' own order, which SDL turns for it if need be.
        {{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}, SDL_PIXELFORMAT_ARGB8888},
        {{SDL_PIXELFORMAT_RGB565}, SDL_PIXELFORMAT_ARGB8888},
        {{}, SDL_PIXELFORMAT_ARGB8888},
    };
    for (const Case& it : cases) {
        SDL_RendererInfo info{};
        info.num_texture_formats = static_cast<Uint32>(it.offered.size());
        std::ranges::copy(it.offered, info.texture_formats);
        // What lies past the count is not offered.
        info.texture_formats[it.offered.size()] = SDL_PIXELFORMAT_ABGR8888;
        EXPECT_EQ(ImageCache::TextureFormatFor(info), it.made) << it.offered.size();
    }
}

TEST_F(ImageCacheTest, AWholePoseKeepsItsPartsForTheStepsNotMadeYet)
{
    Assets::SetRoot("tests/fixtures/drawing");
    const FigurePlayer doll("doll");
    const FigureModel& figure = *doll.GetFigure();
    const ImageKey pose{.sprite = &figure.Picture().Info(), .figure = &figure};
    std::vector<ImageKey> parts;
    for (const FigureModel::Part& part : figure.Parts()) {
        if (!part.isMarker)
            parts.push_back({.sprite = pose.sprite, .partId = &part.id});
    }
    constexpr float Scale = 3;
    // Each part is asked for, as a frame drawing the figure does.
    const auto drawnInParts = [&] {
        return std::ranges::count_if(parts, [&](const ImageKey& part) {
            return cache.Find(part, Scale).has_value();
        }) == std::ssize(parts);
    };
    const auto drawnWhole = [&] { return cache.Find(pose, Scale).has_value(); };
    // Other pictures, four at a time for a few frames each, fill the atlas again and again.
    int frame = 0;
    const auto showOthers = [&](int frames, const std::function<bool()>& figure) {
        for (const int until = frame + frames; frame < until; ++frame) {
            cache.BeginFrame();
            ASSERT_TRUE(figure()) << "frame " << frame;
            for (int i = 0; i < 4; ++i)
                cache.Find(Key((frame / 5 * 4 + i) % Pictures), 1);
        }
    };
    const auto cellOf = [this](const AtlasImage& image) {
        const SDL_Rect place = Place(image);
        return std::pair{place.x / AtlasPacker::CellSize, place.y / AtlasPacker::CellSize};
    };

    const auto uploadAll = [this] {
        cache.FinishPending();
        cache.UploadFinished(std::chrono::steady_clock::time_point::max());
    };

    // Other pictures fill the atlas, the cell that is never emptied too; then the figure is
    // drawn part by part for a while, and then its pose is made.
    showOthers(40, [] { return true; });
    drawnInParts();
    uploadAll();
    showOthers(40, drawnInParts);
    drawnWhole();
    uploadAll();
    ASSERT_TRUE(drawnWhole() && drawnInParts());
    // The pose lies apart from a part, which is not in the cell that is never emptied.
    const auto poseCell = cellOf(*cache.Find(pose, Scale));
    ASSERT_TRUE(std::ranges::any_of(parts, [&](const ImageKey& part) {
        const auto cell = cellOf(*cache.Find(part, Scale));
        return cell != poseCell && cell != std::pair{0, 0};
    }));

    std::vector<SDL_Rect> places;
    for (const ImageKey& part : parts)
        places.push_back(Place(*cache.Find(part, Scale)));

    const int emptiedBefore = cache.EmptiedCells();
    showOthers(300, drawnWhole);
    ASSERT_GT(cache.EmptiedCells() - emptiedBefore, 10);
    // The parts are where they were, ready for the figure's next step, which is not made yet.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(*parts[i].partId);
        const auto image = cache.Find(parts[i], Scale);
        ASSERT_TRUE(image);
        const SDL_Rect place = Place(*image);
        EXPECT_TRUE(SDL_RectEquals(&place, &places[i]));
    }
    Assets::SetRoot({});
}

TEST_F(ImageCacheTest, APicturePreparedIsThereWhenFirstShownAndOnlyOnceAskedFor)
{
    const Sprite field("BG/bg01_green");
    ASSERT_TRUE(field);
    const ImageKey shown{.sprite = &field.Info()},
        askedMeanwhile{.sprite = &field.Info(), .look = ImageKey::Look::Grey};
    constexpr float Scale = 0.1F;
    EXPECT_TRUE(cache.Prepare(shown, Scale));
    EXPECT_TRUE(cache.Prepare(askedMeanwhile, Scale));
    // Being made at another scale, it is to be asked for again.
    const ImageKey madeSmaller{.sprite = &field.Info(), .look = ImageKey::Look::Inverted};
    EXPECT_FALSE(cache.Find(madeSmaller, Scale / 2));
    EXPECT_FALSE(cache.Prepare(madeSmaller, Scale));
    // Asked for before it is made, it is made once, not at this scale again beside it.
    EXPECT_FALSE(cache.Find(askedMeanwhile, Scale));
    EXPECT_TRUE(cache.IsPending(askedMeanwhile));
    cache.FinishPending();
    cache.UploadFinished(std::chrono::steady_clock::time_point::max());
    EXPECT_FALSE(cache.FinishPending());
    EXPECT_TRUE(cache.Prepare(madeSmaller, Scale));
    cache.FinishPending();
    cache.UploadFinished(std::chrono::steady_clock::time_point::max());
    for (const ImageKey& key : {shown, askedMeanwhile, madeSmaller}) {
        const std::optional<AtlasImage> image = cache.Find(key, Scale);
        ASSERT_TRUE(image);
        EXPECT_FALSE(cache.IsPending(key));
        EXPECT_GT(image->uv.w, 0);
    }
    EXPECT_FALSE(cache.FinishPending());
}

TEST(ImageCacheSpare, ALargePictureLetGoAgainAndAgainIsMadeTwiceAndThenGoesUpAtOnce)
{
    Display display{{.width = 64, .height = 64, .offscreen = true}};
    // Four cells of 512, the first of which holds the white block.
    ImageCache cache{SDL_GetRenderer(display.GetWindow().Handle()), 1024};
    // Each fills a cell of its own, so that the cell is emptied once it is the stalest.
    const auto wholeCell = [](const Sprite& sprite) { return 510 / sprite.Info().viewBox.w; };
    const Sprite effect("Fx/glow");
    // Others, each made once: three fill the other cells, and a fourth empties the effect's.
    const std::vector<std::vector<Sprite>> others{
        {Sprite("Fx/disc"), Sprite("Fx/ring"), Sprite("Fx/shock"), Sprite("Fx/splat")},
        {Sprite("Fx/burst"), Sprite("Fx/sigil"), Sprite("Fx/Bonnie_tar"),
            Sprite("Fx/Aurelia_sun")}};
    ASSERT_TRUE(effect);
    const auto show = [&](const Sprite& sprite) {
        cache.BeginFrame();
        const ImageKey key{.sprite = &sprite.Info()};
        const bool isThere = cache.Find(key, wholeCell(sprite)).has_value();
        cache.FinishPending();
        cache.UploadFinished(std::chrono::steady_clock::time_point::max());
        return isThere;
    };
    for (int made = 1; made <= 2; ++made) {
        // On a busy machine its first making may be slow enough for its pixels to be kept then.
        const bool isThere = show(effect);
        if (made == 1)
            EXPECT_FALSE(isThere);
        ASSERT_TRUE(show(effect));
        for (const Sprite& other : others[std::size_t(made - 1)]) {
            ASSERT_TRUE(other);
            show(other);
        }
    }
    EXPECT_TRUE(show(effect));
    // Let go a third time, and made ready for a window that may open: it goes up from its spare.
    for (const Sprite& other :
        {Sprite("Fx/swirl"), Sprite("Fx/smoke"), Sprite("Fx/leaf"), Sprite("Fx/note")}) {
        ASSERT_TRUE(other);
        show(other);
    }
    cache.BeginFrame();
    const ImageKey key{.sprite = &effect.Info()};
    EXPECT_TRUE(cache.Prepare(key, wholeCell(effect)));
    EXPECT_FALSE(cache.IsPending(key));
    EXPECT_TRUE(cache.Find(key, wholeCell(effect)));
}

TEST(ImageCacheSpare, APictureSlowToMakeIsKeptFromItsFirstMakingBeforeThoseQuickerToMake)
{
    Display display{{.width = 64, .height = 64, .offscreen = true}};
    ImageCache cache{SDL_GetRenderer(display.GetWindow().Handle()), 1024};
    // Each too large for the atlas's cells, with a texture of its own let go a few seconds after
    // it was last shown. The phoenix, at 2.9 MB, takes the workers a tenth of a second or more;
    // the disc, at 2 MB, a few milliseconds. Together they are past the budget for their pixels.
    const Sprite slow("Fx/event_phoenix");
    const Sprite quick("Fx/disc");
    ASSERT_TRUE(slow && quick);
    const auto scaleOf = [](const Sprite& sprite, float pixels) {
        return pixels / sprite.Info().viewBox.w;
    };
    const auto show = [&](const Sprite& sprite, float pixels) {
        cache.BeginFrame();
        const bool isThere =
            cache.Find({.sprite = &sprite.Info()}, scaleOf(sprite, pixels)).has_value();
        cache.FinishPending();
        cache.UploadFinished(std::chrono::steady_clock::time_point::max());
        return isThere;
    };
    const auto quiet = [&] {
        for (int i = 0; i < 200; ++i)
            cache.BeginFrame();
    };
    EXPECT_FALSE(show(slow, 1000));
    quiet();
    // The disc, made twice, has its pixels kept as well, and the budget lets go of one of them.
    for (int made = 1; made <= 2; ++made) {
        show(quick, 700);
        quiet();
    }
    ASSERT_EQ(cache.OwnTextureBytes(), 0u);
    EXPECT_TRUE(show(slow, 1000)) << "goes up again at once";
    EXPECT_FALSE(show(quick, 700)) << "made again";
}

TEST(ImageCacheRecurring, ALargePictureThatComesBackAtASteadyPaceIsMadeAheadOfItsNextShowing)
{
    using namespace std::chrono_literals;
    using Time = std::chrono::steady_clock::duration;
    Display display{{.width = 64, .height = 64, .offscreen = true}};
    ImageCache cache{SDL_GetRenderer(display.GetWindow().Handle())};
    // Larger than the atlas's blocks, it has a texture of its own, let go a few seconds after it
    // was last shown; and too large for its pixels to be kept for when it is made again.
    const Sprite effect("Fx/glow");
    ASSERT_TRUE(effect);
    const ImageKey key{.sprite = &effect.Info()};
    const float scale = 1100 / effect.Info().viewBox.w;
    const auto start = std::chrono::steady_clock::now();
    // A frame at `when`, with all that the workers have made gone up.
    const auto frame = [&](Time when) {
        cache.BeginFrame(start + when);
        const bool isAsked = cache.IsPending(key);
        cache.FinishPending();
        cache.UploadFinished(std::chrono::steady_clock::time_point::max());
        return isAsked;
    };
    // Whether it is there when shown at `when`, without waiting.
    const auto show = [&](Time when) {
        cache.BeginFrame(start + when);
        const bool isThere = cache.Find(key, scale).has_value();
        cache.FinishPending();
        cache.UploadFinished(std::chrono::steady_clock::time_point::max());
        return isThere;
    };
    // Frames from `from` to `to` that do not show it: enough for its texture to be let go.
    const auto notShown = [&](Time from, Time to) {
        constexpr int Frames = 200;
        for (int i = 0; i < Frames; ++i)
            frame(from + (to - from) * i / Frames);
    };
    // Like a skill's effect, every ten seconds.
    EXPECT_FALSE(show(0s));
    notShown(1s, 5s);
    EXPECT_FALSE(show(10s));
    notShown(11s, 15s);
    EXPECT_FALSE(frame(16s)) << "not due for a while yet";
    EXPECT_TRUE(frame(18500ms)) << "due soon";
    // Kept until it is shown, though unseen for many frames.
    notShown(18600ms, 19900ms);
    EXPECT_TRUE(show(20s));
    // Shown half a second late, it is there all the same.
    notShown(21s, 25s);
    notShown(28s, 30400ms);
    EXPECT_TRUE(show(30500ms));
    // Then it stops coming back: it is made ahead of the two showings that it misses, and no more,
    // and its texture is let go.
    std::vector<Time> madeAhead;
    for (Time when = 31s; when < 80s; when += 10ms) {
        if (frame(when))
            madeAhead.push_back(when);
    }
    ASSERT_EQ(madeAhead.size(), 2u);
    EXPECT_LT(madeAhead[0], 41s);
    EXPECT_LT(madeAhead[1], 52s);
    EXPECT_EQ(cache.OwnTextureBytes(), 0u);
}

TEST(ImageCacheRecurring, ALargePictureKeptBetweenItsShowingsIsStillFollowedForItsPace)
{
    using namespace std::chrono_literals;
    using Time = std::chrono::steady_clock::duration;
    Display display{{.width = 64, .height = 64, .offscreen = true}};
    ImageCache cache{SDL_GetRenderer(display.GetWindow().Handle())};
    const Sprite effect("Fx/glow");
    ASSERT_TRUE(effect);
    const ImageKey key{.sprite = &effect.Info()};
    const float scale = 1100 / effect.Info().viewBox.w;
    const auto start = std::chrono::steady_clock::now();
    // Frames from `from` to `to`, `every` apart, one of them showing it at `from`; whether it was
    // being made in any of them, and whether it was there when shown.
    const auto frames = [&](Time from, Time to, Time every) {
        bool isMade = false;
        bool isThere = false;
        for (Time when = from; when < to; when += every) {
            cache.BeginFrame(start + when);
            isMade = isMade || cache.IsPending(key);
            if (when == from)
                isThere = cache.Find(key, scale).has_value();
            cache.FinishPending();
            cache.UploadFinished(std::chrono::steady_clock::time_point::max());
        }
        return std::pair{isMade, isThere};
    };
    // Every ten seconds, with frames far enough apart that its texture is kept between showings.
    EXPECT_FALSE(frames(0s, 1s, 10ms).second);
    frames(1s, 5s, 10ms);
    EXPECT_FALSE(frames(10s, 20s, 100ms).second);
    for (const Time when : {20s, 30s, 40s})
        EXPECT_TRUE(frames(when, when + 10s, 100ms).second) << "kept since the last showing";
    // Frames closer together let its texture go: it is made ahead for its next showing all the
    // same, for those that it was kept for counted as showings.
    const auto [isMade, isThere] = frames(50s, 60s, 10ms);
    EXPECT_TRUE(isThere);
    EXPECT_TRUE(isMade) << "made ahead of its showing at 60 s";
    EXPECT_TRUE(frames(60s, 61s, 10ms).second);
}

TEST(ImageCacheRecurring, APictureHeldForItsShowingIsLetGoOnceTexturesOfTheirOwnPassTheirBudget)
{
    using namespace std::chrono_literals;
    using Time = std::chrono::steady_clock::duration;
    Display display{{.width = 64, .height = 64, .offscreen = true}};
    ImageCache cache{SDL_GetRenderer(display.GetWindow().Handle())};
    // Two effects of a cast, each too large for the atlas's blocks, and others enough to pass the
    // budget of textures of their own.
    const Sprite glow("Fx/glow");
    const Sprite rays("Fx/rays");
    ASSERT_TRUE(glow && rays);
    std::vector<Sprite> others;
    for (const char* name :
        {"Fx/disc", "Fx/ring", "Fx/shock", "Fx/splat", "Fx/burst", "Fx/sigil", "Fx/Bonnie_tar",
            "Fx/Aurelia_sun", "Fx/swirl", "Fx/smoke", "Fx/leaf", "Fx/note", "Fx/glow", "Fx/rays"}) {
        others.emplace_back(name);
        ASSERT_TRUE(others.back()) << name;
    }
    const auto scaleOf = [](const Sprite& sprite, float pixels) {
        return pixels / sprite.Info().viewBox.w;
    };
    const auto start = std::chrono::steady_clock::now();
    // A frame at `when` showing the cast's two effects or the others, or nothing.
    const auto frame = [&](Time when, bool isCast, bool isOthers) {
        cache.BeginFrame(start + when);
        if (isCast) {
            cache.Find({.sprite = &glow.Info()}, scaleOf(glow, 1100));
            cache.Find({.sprite = &rays.Info()}, scaleOf(rays, 1100));
        }
        if (isOthers) {
            // The glow and the rays among them at another size.
            for (const Sprite& other : others)
                cache.Find({.sprite = &other.Info()}, scaleOf(other, 1060));
        }
        cache.FinishPending();
        cache.UploadFinished(std::chrono::steady_clock::time_point::max());
    };
    const auto quiet = [&](Time from, Time to) {
        constexpr int Frames = 200;
        for (int i = 0; i < Frames; ++i)
            frame(from + (to - from) * i / Frames, false, false);
    };
    const std::size_t castBytes = std::size_t{1102} * 1102 * 4;
    // Every ten seconds: once their pace is known, both are made ahead of the next cast and held
    // in their textures until then.
    for (const Time when : {0s, 10s}) {
        frame(when, true, false);
        frame(when, true, false);
        quiet(when + 1s, when + 5s);
    }
    EXPECT_EQ(cache.OwnTextureBytes(), 0u);
    quiet(17s, 19900ms);
    EXPECT_EQ(cache.OwnTextureBytes(), 2 * castBytes);
    EXPECT_EQ(cache.HeldBytes(), 2 * castBytes);
    // Shown, and made ahead for the next cast; once the textures of their own pass their budget,
    // those held are let go too.
    frame(20s, true, false);
    quiet(21s, 25s);
    quiet(27s, 28400ms);
    EXPECT_EQ(cache.HeldBytes(), 2 * castBytes);
    frame(28500ms, false, true);
    frame(28510ms, false, true);
    frame(28520ms, false, true);
    EXPECT_EQ(cache.OwnTextureBytes(), others.size() * std::size_t{1062} * 1062 * 4);
    EXPECT_EQ(cache.HeldBytes(), 0u);
}
