#pragma once

#include "engine/base/Rect.h"
#include "engine/graphics/Bitmap.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class FigureModel;
struct InkCover;
struct RigClip;
struct SpriteInfo;

/// Names something that can be rasterised: a sprite, one part of a figure, a whole pose of a
/// figure, a letter, a line of letters drawn together, or a rounded box's corner.
struct ImageKey {
    enum class Look : std::uint8_t { Plain, Grey, Inverted };

    // The string last, so that keys that differ before it are told apart without reading it.
    const SpriteInfo* sprite = nullptr;  ///< null for a letter
    const std::string* partId = nullptr; ///< the figure's own string; null for the whole sprite
    std::uint64_t corner = 0;            ///< of a rounded box, written by `BoxCorner`
    /// Of a whole pose, with `sprite` its drawing: the clip, null for the rest, and its step.
    const FigureModel* figure = nullptr;
    const RigClip* clip = nullptr;
    std::uint32_t poseStep = 0;
    char32_t code = 0;
    std::uint8_t outline = 0; ///< of letters, in pixels
    Look look = Look::Plain;
    std::u32string letters; ///< of a line drawn together, written by `LetterRun`

    bool operator==(const ImageKey&) const = default;
};

struct RasterJob {
    ImageKey key;
    float scale = 1; ///< pixels to a unit of the drawing; for a letter, the font size in pixels

    Bitmap bitmap; ///< the result, extruded; empty when there is no ink
    Rect area;     ///< what the result covers, in units of the drawing or of the font size
    /// Where a drawing's picture has ink, when drawing less than its box pays.
    std::shared_ptr<const InkCover> cover;
    std::string error;
    /// How long making it took.
    std::chrono::steady_clock::duration took{};

    void Run();
};

/// The threads that rasterise art, so that no frame has to wait for it.
class RasterWorkers {
public:
    RasterWorkers();
    ~RasterWorkers();

    void Add(RasterJob job);
    /// A job that nobody waits for yet: it is begun only when no other job waits, one at a time,
    /// so that it takes little from the frames being drawn.
    void AddAhead(RasterJob job);
    /// Moves the job for `key` that was added ahead, if it has not begun, among those waited for.
    void Hurry(const ImageKey& key);
    /// The job that finished longest ago, if any has.
    std::optional<RasterJob> TakeFinished();
    void WaitUntilIdle();
    /// Has a worker hand back to the system what every thread freed and the allocator still
    /// keeps, as after a burst: for the end of work that was not the workers', such as the start's.
    void GiveBack();
    /// Waits until every job that is waited for (added, or hurried) is finished, or until
    /// `deadline`. True when they are and some finished job is still to be taken.
    bool WaitForWaitedFor(std::chrono::steady_clock::time_point deadline);

private:
    void Work();
    /// Among the jobs waited for, in the order that they are best made in.
    void Queue(RasterJob job);

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<RasterJob> waiting;
    std::deque<RasterJob> finished;
    std::deque<RasterJob> ahead;
    bool isAheadRunning = false;
    int unfinished = 0;
    /// Of those, the jobs waited for.
    int waitedFor = 0;
    /// Jobs finished since the memory was last given back.
    int madeSinceGivingBack = 0;
    bool stopping = false;
    /// The allocator keeps what the threads freed in each thread's arena after a burst of work:
    /// once a burst is taken, one worker hands it back to the system.
    bool givingBack = false;
    std::vector<std::thread> threads;
};
