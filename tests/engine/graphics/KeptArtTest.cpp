/*
 * Checks that a KeptArt writes rasterised pictures to a file and that another one made on the same
 * path gives them back, or gives nothing when the file or the drawing no longer fits. A round trip
 * is Add and Save on one object, then Find on a new one, so that what is found has come through
 * the file. The later tests put damaged files, other kinds of file and a lack of memory in the
 * reader's way, and run a whole Display twice over one file.
 */
#include "engine/graphics/KeptArt.h"
#include "engine/base/Assets.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Sprite.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>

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
        // The key holds the address of the fixture's own sprite, so it must not outlive the
        // fixture.
        return {.sprite = &sprite, .look = look};
    }
    void Keep(float scale = 2)
    {
        KeptArt art(file);
        art.Add(Key(), scale, area, picture);
        art.Save();
    }

    // Declared before the two paths, since their initialisers call folder.Path() and members are
    // initialised in order of declaration.
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "first-picture.art";
    std::filesystem::path drawing = folder.Path() / "kept.svg";
    SpriteInfo sprite;
    Bitmap picture{3, 2};
    // Agrees with the picture at Keep's default scale of 2: 3 / 2 = 1.5 wide, 2 / 2 = 1 high, and
    // left -1 / 2 = -0.5.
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

    // The drawing's contents stay the same and only its time moves, so the time alone must make
    // the kept picture stale.
    std::filesystem::last_write_time(
        drawing, std::filesystem::last_write_time(drawing) + std::chrono::seconds(1));
    EXPECT_FALSE(KeptArt(file).Find(Key(), 2));
}

TEST_F(KeptArtTest, ADamagedOrShortenedFileIsPassedOverWhole)
{
    Keep();
    const auto size = std::filesystem::file_size(file);
    for (const std::uintmax_t at : {std::uintmax_t{3}, size / 2, size - 1}) {
        // Writes a whole file again, so that each round has just its own damage.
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
        // After Save the object has let go of its pictures, even when it wrote nothing.
        EXPECT_FALSE(art.Find(Key(), 2));
    }
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    {
        KeptArt art(file);
        art.Find(Key(), 2);
        // The new scale makes Save write, and the picture already read at scale 2 must stay in the
        // file beside it.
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
    // The order matters: the first pass finds no file, has to wait for its art and leaves the file
    // that spares the second pass the wait.
    for (const bool isKept : {false, true}) {
        Display display({.width = 360, .height = 640, .offscreen = true});
        display.KeepFirstArt(std::make_unique<KeptArt>(file));
        display.Paint(scene);
        EXPECT_EQ(display.WaitForArt(), !isKept);
        display.ShowComplete(scene);
    }
    Assets::SetRoot({});
}

TEST_F(KeptArtTest, WhatIsNoFileOfASaneSizeIsThrownAwayAndMadeAgain)
{
    namespace fs = std::filesystem;
    using namespace std::chrono_literals;
    const std::vector<std::pair<const char*, std::function<void()>>> impostors{
        {"an empty folder", [&] { fs::create_directory(file); }},
        {"a folder with a file in it",
            [&] {
                fs::create_directory(file);
                std::ofstream(file / "inside") << "x";
            }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a file far too large",
            [&] {
                std::ofstream(file) << "x";
                fs::resize_file(file, KeptArt::MostBytes + 1);
            }},
    };
    for (const auto& [what, make] : impostors) {
        SCOPED_TRACE(what);
        make();
        // Read on another thread so that a reading that hangs can be timed. Only null or not is
        // asked of the pointer, as its KeptArt is gone by then.
        auto reading = std::async(std::launch::async, [&] { return KeptArt(file).Find(Key(), 2); });
        if (reading.wait_for(10s) != std::future_status::ready) {
            ADD_FAILURE() << "the reading does not end";
            // Lets a reader that waits for a writer go.
            close(open(file.c_str(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_FALSE(reading.get());
        // symlink_status does not follow links, so this asks whether the link itself is gone, not
        // its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
        Keep();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_TRUE(KeptArt(file).Find(Key(), 2));
        fs::remove_all(file);
    }
}

#if !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer)
/// Reads the file with too little memory left for it, and ends with 0 when the lack was heard on
/// this thread once, after which the game goes on without the kept art.
[[noreturn]] void ReadWithLittleMemory(const std::filesystem::path& file, const ImageKey& key)
{
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    // The address space in use plus 16 MiB: 50,000 pages of 4,096 bytes would give 204,800,000 +
    // 16,777,216 = 221,577,216 bytes.
    const auto room = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (rlim_t{16} << 20);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    KeptArt art(file);
    try {
        art.Find(key, 2);
    } catch (const std::bad_alloc&) {
        // Exit code 0 means that the second Find quietly gave nothing, 3 that it gave a picture,
        // and 2 below that no error came at all.
        std::_Exit(art.Find(key, 2) == nullptr ? 0 : 3);
    }
    std::_Exit(2);
}

TEST_F(KeptArtTest, ALackOfMemoryWhileReadingReachesTheMainThreadAsAnError)
{
    // A file that the reader may take, once there is too little memory left for it.
    std::ofstream(file) << "x";
    std::filesystem::resize_file(file, KeptArt::MostBytes / 2);
    // This style runs the test binary anew for the child, so the memory limit never touches the
    // process running the other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ReadWithLittleMemory(file, Key()), testing::ExitedWithCode(0), "");
}
#endif
