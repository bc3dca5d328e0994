/*
 * Carries each request from `waiting` through `RunNext` to `finished`, where `Poll` picks up its
 * completion. One mutex guards both deques and the flags. `running` admits one request at a time,
 * whether the worker or a flushing owner runs it, and that keeps the order.
 */
#include "services/backend/SendQueue.h"

#include "engine/base/Log.h"

#include <string>

SendQueue::SendQueue(Mode mode) : mode(mode)
{
    if (mode == Mode::Threaded)
        worker = std::thread([this] { Work(); });
}

SendQueue::~SendQueue()
{
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    if (worker.joinable())
        worker.join();
}

void SendQueue::Enqueue(Request request)
{
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(request));
    changed.notify_all();
}

void SendQueue::Step()
{
    if (mode == Mode::Stepped && !paused)
        Flush();
    Poll();
}

void SendQueue::Poll()
{
    for (;;) {
        // The lock is given up before the completion runs, because a completion may call `Enqueue`
        // or `Poll`, which lock the same mutex.
        std::unique_lock lock(mutex);
        if (finished.empty())
            return;
        const Completion completion = std::move(finished.front());
        finished.pop_front();
        lock.unlock();
        try {
            completion();
        } catch (const std::exception& error) {
            Log::Error("A request's completion failed: {}", error.what());
        }
    }
}

void SendQueue::Flush()
{
    std::unique_lock lock(mutex);
    for (;;) {
        // Waits out a request that the worker has begun, then runs the rest on the calling thread.
        changed.wait(lock, [this] { return !running; });
        if (waiting.empty())
            return;
        RunNext(lock);
    }
}

void SendQueue::Drop()
{
    std::unique_lock lock(mutex);
    waiting.clear();
    // The request under way still adds its completion, so `finished` is cleared only after it
    // ends.
    changed.wait(lock, [this] { return !running; });
    finished.clear();
}

void SendQueue::SetPaused(bool value)
{
    const std::lock_guard lock(mutex);
    paused = value;
    changed.notify_all();
}

void SendQueue::Work()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return closing || (!paused && !running && !waiting.empty()); });
        if (closing)
            return;
        RunNext(lock);
    }
}

void SendQueue::RunNext(std::unique_lock<std::mutex>& lock)
{
    Request request = std::move(waiting.front());
    waiting.pop_front();
    running = true;
    lock.unlock();

    Completion completion;
    try {
        completion = request();
    } catch (const std::exception& error) {
        completion = [text = std::string(error.what())] {
            Log::Error("A queued request failed: {}", text);
        };
    }
    // Destroys what the request captured while the mutex is free and before `running` falls, so
    // `Flush` and `Drop` return only after that.
    request = nullptr;

    lock.lock();
    if (completion)
        finished.push_back(std::move(completion));
    running = false;
    changed.notify_all();
}
