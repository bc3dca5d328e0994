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

TEST(RasterWorkers, MakeALargePictureBeforeSmallerOnesAskedForEarlier)
{
    const Sprite field("BG/bg01_green");
    ASSERT_TRUE(field);
    RasterWorkers workers;
    constexpr int Small = 600;
    for (int i = 0; i < Small; ++i)
        workers.Add({.key = {.sprite = &field.Info()}, .scale = 0.02F + 0.00001F * float(i)});
    workers.Add({.key = {.sprite = &field.Info()}, .scale = 1});
    workers.WaitUntilIdle();
    int madeBefore = 0;
    while (const std::optional<RasterJob> job = workers.TakeFinished()) {
        if (job->scale == 1)
            break;
        ++madeBefore;
    }
    // In the order asked for, it would be made last of all. The workers make some of the small
    // ones while the rest are asked for, and beside the large one, as many as the machine allows:
    // what is certain is only that some are left for after it.
    EXPECT_LT(madeBefore, Small);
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
    // All are taken and freed, but the workers' arenas keep the memory that made them.
    const long kept = Resident();
    EXPECT_FALSE(workers.TakeFinished());
    long now = kept;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((now = Resident()) > kept - (8 << 20) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_LT(now, kept - (8 << 20))
        << "resident " << (kept >> 20) << " MiB, then " << (now >> 20) << " MiB";
}
#endif

} // namespace
