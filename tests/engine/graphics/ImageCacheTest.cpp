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

namespace {

/// Pictures of many sizes, each of one colour of its own, in an atlas of four cells: the first
/// holds the white block and is never emptied, so the other three are emptied again and again.
struct ImageCacheTest : testing::Test {
    static constexpr int Pictures = 90;

    ImageCacheTest()
    {
        std::ofstream(folder.Path() / "art.svg") << "<svg/>";
        auto art = std::make_unique<KeptArt>(folder.Path() / "none.art");
        Random random(7);
        sprites.reserve(Pictures);
        for (int i = 0; i < Pictures; ++i) {
            sprites.push_back({.id = "Test/" + std::to_string(i),
                .file = (folder.Path() / "art.svg").string(),
                .exists = true});
            // Now and then one larger than a cell, which takes a block of them.
            const bool isLarge = i % 15 == 14;
            const int most = isLarge ? 700 : 400;
            Bitmap bitmap(random.Range(isLarge ? 520 : 4, most), random.Range(4, most));
            std::ranges::fill(bitmap.pixels, ColorOf(i));
            art->Add(Key(i), 1, {0, 0, 1, 1}, bitmap);
        }
        cache.Keep(std::move(art));
    }

    static std::uint32_t ColorOf(int picture)
    {
        return 0xFF000000 | static_cast<std::uint32_t>(picture * 0x3d1f5 + 0x10305);
    }
    ImageKey Key(int picture) const { return {.sprite = &sprites[std::size_t(picture)]}; }

    /// The pixels that the image takes in the atlas.
    SDL_Rect Place(const AtlasImage& image) const
    {
        const auto side = float(cache.AtlasSize());
        return {int(std::lround(image.uv.x * side)), int(std::lround(image.uv.y * side)),
            int(std::lround(image.uv.w * side)), int(std::lround(image.uv.h * side))};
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
    Display display{{.width = 64, .height = 64, .offscreen = true}};
    SDL_Renderer* renderer = SDL_GetRenderer(display.GetWindow().Handle());
    ImageCache cache{renderer, 1024};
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
        ASSERT_EQ(cache.AtlasSize(), 1024);
        if (shown.empty())
            continue;
        for (std::size_t a = 0; a < shown.size(); ++a) {
            const auto& [picture, image] = shown[a];
            const SDL_Rect place = Place(image);
            SCOPED_TRACE(testing::Message() << "frame " << frame << ", picture " << picture);
            ASSERT_TRUE(place.x >= 0 && place.y >= 0 && place.x + place.w <= cache.AtlasSize() &&
                place.y + place.h <= cache.AtlasSize());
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
