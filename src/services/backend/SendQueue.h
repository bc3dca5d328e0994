#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// Runs requests one after another, in order, and hands their completions to whoever polls.
/// Everything but the requests themselves happens on the owner's thread.
class SendQueue {
public:
    enum class Mode {
        Threaded, ///< on a thread of its own, so that no frame waits for a request
        Stepped,  ///< inside `Step`, so that a run can be repeated exactly
    };
    using Completion = std::function<void()>;
    /// Does the slow work and returns what is left to do on the owner's thread.
    using Request = std::function<Completion()>;

    explicit SendQueue(Mode mode);
    /// Waits for the request under way and drops the rest; `Flush` first to keep them.
    ~SendQueue();

    void Enqueue(Request request);
    /// Once a frame: lets a stepped queue run what was queued so far, then polls.
    void Step();
    /// Delivers the completions that are ready. A completion may enqueue and poll in turn.
    void Poll();
    /// Returns once every queued request has run, paused or not. Delivers nothing.
    void Flush();
    /// Forgets the requests that have not begun and the completions not yet delivered.
    void Drop();
    void SetPaused(bool value);

private:
    void Work();
    void RunNext(std::unique_lock<std::mutex>& lock);

    const Mode mode;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Request> waiting;
    std::deque<Completion> finished;
    bool running = false;
    bool paused = false;
    bool closing = false;
    std::thread worker;
};
