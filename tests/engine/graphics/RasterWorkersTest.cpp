#include "engine/graphics/RasterWorkers.h"
#include "engine/graphics/Sprite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define LANTERNHOLD_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LANTERNHOLD_OWN_ALLOCATOR 1
#endif
#endif

namespace {

/// The process's resident memory, in bytes.
long Resident()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// Gives every worker a picture that takes far longer to make than adding a few hundred jobs does,
/// even on a busy machine, so that what a test adds next is all waiting when a worker is free.
void KeepEveryWorkerBusy(RasterWorkers& workers, const Sprite& field)
{
    for (int i = 0; i < 4; ++i)
        workers.Add({.key = {.sprite = &field.Info()}, .scale = 1.2F + 0.01F * float(i)});
}

TEST(RasterWorkers, MakeALargePictureBeforeSmallerOnesAskedForEarlier)
{
    const Sprite field("BG/bg01_green");
    ASSERT_TRUE(field);
    RasterWorkers workers;
    KeepEveryWorkerBusy(workers, field);
    constexpr int Small = 600;
    for (int i = 0; i < Small; ++i)
        workers.Add({.key = {.sprite = &field.Info()}, .scale = 0.02F + 0.00001F * float(i)});
    constexpr float LargeScale = 1;
    workers.Add({.key = {.sprite = &field.Info()}, .scale = LargeScale});
    workers.WaitUntilIdle();
    int madeBefore = 0;
    while (const std::optional<RasterJob> job = workers.TakeFinished()) {
        if (job->scale == LargeScale)
            break;
        madeBefore += job->scale < 0.1F ? 1 : 0;
    }
    // In the order asked for, it would be made last of all. Beside the large one the other
    // workers make small ones, as many as the machine allows: what is certain is only that some
    // are left for after it.
    EXPECT_LT(madeBefore, Small);
}

TEST(RasterWorkers, AJobAddedAheadWaitsUntilNoneAskedForIsLeft)
{
    const Sprite field("BG/bg01_green");
    ASSERT_TRUE(field);
    RasterWorkers workers;
    KeepEveryWorkerBusy(workers, field);
    constexpr float AheadScale = 0.2F;
    workers.AddAhead({.key = {.sprite = &field.Info()}, .scale = AheadScale});
    constexpr int Small = 100;
    for (int i = 0; i < Small; ++i)
        workers.Add({.key = {.sprite = &field.Info()}, .scale = 0.02F + 0.00001F * float(i)});
    workers.WaitUntilIdle();
    int madeAfter = 0;
    bool isAheadMade = false;
    while (const std::optional<RasterJob> job = workers.TakeFinished()) {
        isAheadMade = isAheadMade || job->scale == AheadScale;
        madeAfter += isAheadMade && job->scale < 0.1F ? 1 : 0;
    }
    EXPECT_TRUE(isAheadMade);
    EXPECT_EQ(madeAfter, 0);
}

TEST(RasterWorkers, AJobAddedAheadIsMadeAtOnceWhenItIsAskedFor)
{
    const Sprite field("BG/bg01_green");
    ASSERT_TRUE(field);
    RasterWorkers workers;
    // Made one at a time, they take a few tenths of a second together.
    constexpr int Ahead = 40;
    const auto keyOf = [&](int i) {
        return ImageKey{.sprite = &field.Info(), .poseStep = static_cast<std::uint32_t>(i)};
    };
    for (int i = 0; i < Ahead; ++i)
        workers.AddAhead({.key = keyOf(i), .scale = 0.15F});
    workers.Hurry(keyOf(Ahead - 1));
    workers.WaitUntilIdle();
    int place = 0;
    while (const std::optional<RasterJob> job = workers.TakeFinished()) {
        if (job->key == keyOf(Ahead - 1))
            break;
        ++place;
    }
    // Left where it was, it would be the last made.
    EXPECT_LT(place, Ahead - 1);
}

TEST(RasterWorkers, AFrameWaitsForTheJobsAskedForAndHurriedButNotForThoseAddedAhead)
{
    using namespace std::chrono_literals;
    using Steady = std::chrono::steady_clock;
    const Sprite field("BG/bg01_green");
    ASSERT_TRUE(field);
    RasterWorkers workers;
    EXPECT_FALSE(workers.WaitForWaitedFor(Steady::now())) << "nothing made, nothing to take";
    // The field at full size takes a worker far longer than at a twentieth.
    constexpr float Large = 1, Small = 0.05F;
    workers.AddAhead({.key = {.sprite = &field.Info()}, .scale = Large});
    workers.Add({.key = {.sprite = &field.Info()}, .scale = Small});
    ASSERT_TRUE(workers.WaitForWaitedFor(Steady::now() + 60s));
    const std::optional<RasterJob> small = workers.TakeFinished();
    ASSERT_TRUE(small);
    EXPECT_EQ(small->scale, Small);
    EXPECT_FALSE(workers.TakeFinished()) << "the one added ahead is not waited for";

    // One added ahead while another is being made waits; hurried, it is waited for.
    constexpr float Hurried = 1.1F;
    const ImageKey hurried{.sprite = &field.Info(), .poseStep = 1};
    workers.AddAhead({.key = hurried, .scale = Hurried});
    workers.Hurry(hurried);
    EXPECT_FALSE(workers.WaitForWaitedFor(Steady::now() + 1ms)) << "not made yet";
    ASSERT_TRUE(workers.WaitForWaitedFor(Steady::now() + 60s));
    bool isHurriedMade = false;
    while (const std::optional<RasterJob> job = workers.TakeFinished())
        isHurriedMade = isHurriedMade || job->key == hurried;
    EXPECT_TRUE(isHurriedMade);
}

#ifdef __GLIBC__
TEST(RasterWorkers, GiveBackTheMemoryOfABurstOncePicturesAreTaken)
{
#ifdef LANTERNHOLD_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator keeps no arenas of the system's allocator";
#endif
    const Sprite field("BG/bg01_green");
    ASSERT_TRUE(field);
    RasterWorkers workers;
    // Each worker first makes a picture, with what it keeps for the next ones.
    for (int i = 0; i < 16; ++i)
        workers.Add({.key = {.sprite = &field.Info()}, .scale = 0.05F});
    workers.WaitUntilIdle();
    while (workers.TakeFinished()) {
    }
    const long start = Resident();
    constexpr int Burst = 96;
    for (int i = 0; i < Burst; ++i)
        workers.Add({.key = {.sprite = &field.Info()}, .scale = 0.1F + 0.003F * float(i)});
    workers.WaitUntilIdle();
    // A few of the pictures are kept, as the cache keeps some, and hold the arenas' tops.
    std::vector<RasterJob> keptJobs;
    for (int taken = 0; taken < Burst; ++taken) {
        std::optional<RasterJob> job = workers.TakeFinished();
        ASSERT_TRUE(job && !job->bitmap.pixels.empty()) << job->error;
        if (taken % 8 == 7)
            keptJobs.push_back(std::move(*job));
    }
    // All are taken and freed, and what made them is given back: the large pictures' pixels at
    // once, and what the workers' arenas keep after the burst.
    long keptBytes = 0;
    for (const RasterJob& job : keptJobs)
        keptBytes += static_cast<long>(job.bitmap.pixels.size() * sizeof(std::uint32_t));
    const long taken = Resident();
    EXPECT_FALSE(workers.TakeFinished());
    const long most = start + keptBytes + (8 << 20);
    long now = taken;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((now = Resident()) > most && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_LT(now, most) << "resident " << (start >> 20) << " MiB, " << (taken >> 20)
                         << " MiB once taken, then " << (now >> 20) << " MiB, keeping "
                         << (keptBytes >> 20) << " MiB";
}

TEST(RasterWorkers, LargeBlocksLetGoGiveTheirMemoryBackAfterALargerOne)
{
#ifdef LANTERNHOLD_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the system's allocator";
#endif
    const RasterWorkers workers;
    const auto filled = [](std::size_t pixels) {
        std::vector<std::uint32_t> block(pixels);
        std::ranges::fill(block, 0xFF102030u);
        return block;
    };
    // A large texture let go, as when the atlas grows, and then pictures smaller than it made and
    // let go while something made after them lives on.
    filled(std::size_t{4} << 20);
    const long before = Resident();
    std::vector<std::vector<std::uint32_t>> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.push_back(filled(std::size_t{1} << 20));
    const std::vector<std::uint32_t> after = filled(std::size_t{48} << 10);
    pictures.clear();
    const long now = Resident();
    EXPECT_LT(now, before + (8 << 20)) << "resident " << (before >> 20) << " MiB, then "
                                       << (now >> 20) << " MiB with 32 MiB let go";
    EXPECT_EQ(after.back(), 0xFF102030u);
}

TEST(RasterWorkers, GiveBackWhatAnotherThreadFreedWhenAsked)
{
#ifdef LANTERNHOLD_OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the system's allocator";
#endif
    RasterWorkers workers;
    // The start's small blocks, freed by the main thread below one that lives on, and no picture
    // made since: nothing but the asking gives them back.
    std::vector<std::unique_ptr<char[]>> blocks;
    constexpr int Count = 6000;
    constexpr std::size_t Size = 4000;
    for (int i = 0; i < Count; ++i) {
        blocks.push_back(std::make_unique<char[]>(Size));
        std::fill_n(blocks.back().get(), Size, 'x');
    }
    const auto after = std::make_unique<char[]>(Size);
    blocks.clear();
    const long freed = Resident();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GT(Resident(), freed - (4 << 20)) << "the allocator gave them back by itself";
    workers.GiveBack();
    const long most = freed - (12 << 20);
    long now = freed;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((now = Resident()) > most && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_LT(now, most) << "resident " << (freed >> 20) << " MiB with 23 MiB freed, then "
                         << (now >> 20) << " MiB";
    after[0] = 'y';
}
#endif

} // namespace
