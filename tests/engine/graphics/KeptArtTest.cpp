#include "engine/graphics/KeptArt.h"
#include "engine/base/Assets.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprite.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct KeptArtTest : testing::Test {
    KeptArtTest()
    {
        std::ofstream(drawing) << "<svg/>";
        sprite = {.id = "Test/kept", .file = drawing.string(), .exists = true};
        picture.pixels = {1, 2, 3, 4, 5, 6};
        picture.left = -1;
    }

    ImageKey Key(ImageKey::Look look = ImageKey::Look::Plain) const
    {
        return {.sprite = &sprite, .look = look};
    }
    void Keep(float scale = 2)
    {
        KeptArt art(file);
        art.Add(Key(), scale, area, picture);
        art.Save();
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "first-picture.art";
    std::filesystem::path drawing = folder.Path() / "kept.svg";
    SpriteInfo sprite;
    Bitmap picture{3, 2};
    Rect area{-0.5f, 0, 1.5f, 1};
};

} // namespace

TEST_F(KeptArtTest, GivesBackOnlyTheSameDrawingAtTheSameScaleAndLook)
{
    Keep();
    KeptArt art(file);
    const KeptArt::Picture* kept = art.Find(Key(), 2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->area, area);
    EXPECT_EQ((std::tuple{kept->bitmap.width, kept->bitmap.height, kept->bitmap.left}),
        (std::tuple{3, 2, -1}));
    EXPECT_EQ(kept->bitmap.pixels, picture.pixels);
    EXPECT_FALSE(art.Find(Key(), 2.5f));
    EXPECT_FALSE(art.Find(Key(ImageKey::Look::Grey), 2));
    EXPECT_FALSE(art.Find({.code = U'A'}, 2));

    std::filesystem::last_write_time(
        drawing, std::filesystem::last_write_time(drawing) + std::chrono::seconds(1));
    EXPECT_FALSE(KeptArt(file).Find(Key(), 2));
}

TEST_F(KeptArtTest, ADamagedOrShortenedFileIsPassedOverWhole)
{
    Keep();
    const auto size = std::filesystem::file_size(file);
    for (const std::uintmax_t at : {std::uintmax_t{3}, size / 2, size - 1}) {
        Keep();
        std::fstream damaged(file, std::ios::in | std::ios::out | std::ios::binary);
        damaged.seekp(static_cast<std::streamoff>(at));
        damaged.put('\x5a');
        damaged.close();
        EXPECT_FALSE(KeptArt(file).Find(Key(), 2)) << at;
    }
    for (const std::uintmax_t length : {std::uintmax_t{0}, std::uintmax_t{7}, size - 8}) {
        Keep();
        std::filesystem::resize_file(file, length);
        EXPECT_FALSE(KeptArt(file).Find(Key(), 2)) << length;
    }
}

TEST_F(KeptArtTest, IsWrittenAgainOnlyWhenSomethingWasRasterisedAfresh)
{
    Keep();
    const auto written = std::filesystem::last_write_time(file);
    {
        KeptArt art(file);
        ASSERT_TRUE(art.Find(Key(), 2));
        art.Save();
        EXPECT_FALSE(art.Find(Key(), 2));
    }
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    {
        KeptArt art(file);
        art.Find(Key(), 2);
        art.Add(Key(), 3, area, picture);
        art.Save();
    }
    KeptArt both(file);
    EXPECT_TRUE(both.Find(Key(), 2) && both.Find(Key(), 3));
}

TEST_F(KeptArtTest, TheNextStartsFirstPictureWaitsForNoArt)
{
    Assets::SetRoot("tests/fixtures/drawing");
    const auto scene = [](Painter& painter) {
        painter.DrawSprite(Sprite("Test/frame"), {0, 0, 400, 400});
    };
    for (const bool isKept : {false, true}) {
        Display display({.width = 360, .height = 640, .offscreen = true});
        display.KeepFirstArt(std::make_unique<KeptArt>(file));
        display.Paint(scene);
        EXPECT_EQ(display.WaitForArt(), !isKept);
        display.ShowComplete(scene);
    }
    Assets::SetRoot({});
}
