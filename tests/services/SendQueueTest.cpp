/*
 * Checks that queued requests and the completions they return run at separate moments, both in the
 * order queued. Flush gets the requests run, Poll hands over their completions, and Step moves a
 * frame on without waiting for a slow request. In stepped mode a request stays put until an
 * unpaused Step, and can be dropped before then.
 */
#include "services/backend/SendQueue.h"

#include <future>

namespace {

TEST(SendQueue, KeepsOrderAndAllowsAPollFromInsideACompletion)
{
    for (const auto mode : {SendQueue::Mode::Threaded, SendQueue::Mode::Stepped}) {
        SendQueue queue(mode);
        std::vector<int> ran;
        std::vector<int> completed;
        std::vector<int> expected(200);
        std::iota(expected.begin(), expected.end(), 0);
        for (const int number : expected)
            queue.Enqueue([&, number] {
                ran.push_back(number);
                return [&, number] {
                    completed.push_back(number);
                    // Poll is entered again from inside itself here, and must neither repeat nor
                    // reorder the completions still waiting.
                    queue.Poll();
                };
            });
        queue.Flush();
        EXPECT_EQ(ran, expected);
        EXPECT_TRUE(completed.empty());
        queue.Poll();
        EXPECT_EQ(completed, expected);
    }
}

TEST(SendQueue, AFrameDoesNotWaitForASlowRequest)
{
    std::promise<void> disk;
    bool completed = false;
    SendQueue queue(SendQueue::Mode::Threaded);
    queue.Enqueue([&] {
        disk.get_future().wait();
        return [&] { completed = true; };
    });
    // If Step waited for the request it would never return, since the promise is kept only further
    // down.
    queue.Step();
    EXPECT_FALSE(completed);
    disk.set_value();
    queue.Flush();
    queue.Step();
    EXPECT_TRUE(completed);
}

TEST(SendQueue, ASteppedRequestWaitsForTheNextUnpausedStepOrIsDropped)
{
    SendQueue queue(SendQueue::Mode::Stepped);
    int runs = 0;
    const auto request = [&]() -> SendQueue::Completion {
        ++runs;
        return {};
    };
    queue.Enqueue(request);
    queue.Poll();
    queue.SetPaused(true);
    queue.Step();
    EXPECT_EQ(runs, 0);
    queue.SetPaused(false);
    queue.Step();
    queue.Enqueue(request);
    queue.Drop();
    queue.Step();
    EXPECT_EQ(runs, 1);
}

} // namespace
