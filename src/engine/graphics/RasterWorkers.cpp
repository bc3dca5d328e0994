#include "engine/graphics/RasterWorkers.h"
#include "engine/graphics/BoxCorner.h"
#include "engine/graphics/InkCover.h"
#include "engine/graphics/LetterRun.h"
#include "engine/graphics/PosePicture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Svg.h"
#include "engine/text/Fonts.h"

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
/// After this many pictures made, once every one is taken and nothing waits, the memory that made
/// them is given back.
constexpr int GiveBackAfter = 64;
#ifdef __GLIBC__
/// Bytes from which a block has memory of its own.
constexpr int LargeBlock = 256 << 10;
#endif

/// A picture at least this large, in pixels, takes long enough to make that a screen opening
/// waits for it most: it is made before the smaller ones asked for with it.
constexpr float LargePixels = 300 * 300;

bool IsLetter(const RasterJob& job)
{
    return !job.key.sprite && job.key.letters.empty();
}

bool IsLarge(const RasterJob& job)
{
    if (!job.key.sprite || job.key.partId || job.key.figure)
        return false;
    const Rect& box = job.key.sprite->viewBox;
    return box.w * box.h * job.scale * job.scale >= LargePixels;
}

} // namespace

void RasterJob::Run()
{
    const auto start = std::chrono::steady_clock::now();
    try {
        if (key.corner != 0)
            bitmap = BoxCorner::Rasterise(key.corner);
        else if (!key.letters.empty())
            bitmap = LetterRun::Rasterise(key.letters, static_cast<int>(scale), key.outline);
        else if (!key.sprite)
            bitmap = Fonts::Rasterise(key.code, static_cast<int>(scale), key.outline);
        else if (key.figure)
            bitmap = PosePicture::Rasterise(*key.figure, key.clip, key.poseStep, scale);
        else if (key.partId)
            bitmap = Svg::RasterisePart(*key.sprite, *key.partId, scale);
        else
            bitmap = Svg::RasteriseWhole(*key.sprite, scale);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (bitmap.pixels.empty()) {
        took = std::chrono::steady_clock::now() - start;
        return;
    }

    area = {static_cast<float>(bitmap.left) / scale, static_cast<float>(bitmap.top) / scale,
        static_cast<float>(bitmap.width) / scale, static_cast<float>(bitmap.height) / scale};
    if (key.look == ImageKey::Look::Grey)
        bitmap.MakeGrey();
    else if (key.look == ImageKey::Look::Inverted)
        bitmap.Invert();
    bitmap = bitmap.Extruded();
    // Not a figure's: its poses change at each step and are cut in only a few places.
    if (key.sprite && !key.figure && !key.partId)
        cover = InkCover::Of(bitmap);
    took = std::chrono::steady_clock::now() - start;
}

RasterWorkers::RasterWorkers()
{
#ifdef __GLIBC__
    // Large blocks, such as a picture's pixels or a texture in the software driver, are mapped
    // each on its own, so that letting one go gives its memory back. Left to itself, the allocator
    // raises this bound to the size of each such block let go, and the next ones of that size come
    // from the heap, which keeps what is freed inside it.
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (unsigned i = 0; i < count; ++i)
        threads.emplace_back(&RasterWorkers::Work, this);
}

RasterWorkers::~RasterWorkers()
{
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

void RasterWorkers::Add(RasterJob job)
{
    {
        const std::scoped_lock lock(mutex);
        Queue(std::move(job));
        ++unfinished;
        ++waitedFor;
    }
    changed.notify_all();
}

void RasterWorkers::Queue(RasterJob job)
{
    // Letters are quick, and missed the most; a line of them can be drawn letter by letter.
    // Large pictures come next, in the order asked for: the rest can be made beside them.
    auto place = waiting.end();
    if (IsLetter(job))
        place = waiting.begin();
    else if (IsLarge(job))
        place = std::ranges::find_if(
            waiting, [](const RasterJob& it) { return !IsLetter(it) && !IsLarge(it); });
    waiting.insert(place, std::move(job));
}

void RasterWorkers::AddAhead(RasterJob job)
{
    {
        const std::scoped_lock lock(mutex);
        ahead.push_back(std::move(job));
        ++unfinished;
    }
    changed.notify_all();
}

void RasterWorkers::Hurry(const ImageKey& key)
{
    {
        const std::scoped_lock lock(mutex);
        const auto job = std::ranges::find(ahead, key, &RasterJob::key);
        if (job == ahead.end())
            return;
        RasterJob moved = std::move(*job);
        ahead.erase(job);
        Queue(std::move(moved));
        ++waitedFor;
    }
    changed.notify_all();
}

std::optional<RasterJob> RasterWorkers::TakeFinished()
{
    std::unique_lock lock(mutex);
    if (finished.empty()) {
        // The jobs taken before are placed and their bitmaps freed by now.
        if (unfinished == 0 && madeSinceGivingBack >= GiveBackAfter) {
            madeSinceGivingBack = 0;
            givingBack = true;
            lock.unlock();
            changed.notify_one();
        }
        return std::nullopt;
    }
    RasterJob job = std::move(finished.front());
    finished.pop_front();
    return job;
}

void RasterWorkers::WaitUntilIdle()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return unfinished == 0; });
}

void RasterWorkers::GiveBack()
{
    {
        const std::scoped_lock lock(mutex);
        madeSinceGivingBack = 0;
        givingBack = true;
    }
    changed.notify_one();
}

bool RasterWorkers::WaitForWaitedFor(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(mutex);
    return changed.wait_until(lock, deadline, [this] { return waitedFor == 0; }) &&
        !finished.empty();
}

void RasterWorkers::Work()
{
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] {
            return stopping || givingBack || !waiting.empty() ||
                (!ahead.empty() && !isAheadRunning);
        });
        if (stopping)
            return;
        if (std::exchange(givingBack, false)) {
            lock.unlock();
#ifdef __GLIBC__
            malloc_trim(0);
#endif
            lock.lock();
            continue;
        }
        const bool isAhead = waiting.empty();
        std::deque<RasterJob>& from = isAhead ? ahead : waiting;
        RasterJob job = std::move(from.front());
        from.pop_front();
        isAheadRunning = isAheadRunning || isAhead;
        lock.unlock();
        job.Run();
        lock.lock();
        finished.push_back(std::move(job));
        if (isAhead) {
            isAheadRunning = false;
            changed.notify_one();
        }
        ++madeSinceGivingBack;
        const bool isLastWaitedFor = !isAhead && --waitedFor == 0;
        if (--unfinished == 0 || isLastWaitedFor)
            changed.notify_all();
    }
}
