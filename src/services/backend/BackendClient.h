#pragma once

#include "engine/base/Signal.h"
#include "services/backend/Backend.h"
#include "services/backend/SendQueue.h"

#include <memory>

/// The game's line to the backend. Blocking and queued requests share one order, so a read sees
/// every write asked for before it and no write can overtake another.
///
///     const auto free = client.Call(&Backend::CheckNickname, name);
///     client.Send([](const BackendResult& result) { ... }, &Backend::InsertGameLog, type, values);
class BackendClient {
public:
    BackendClient(Backend& backend, SendQueue::Mode mode) : backend(backend), queue(mode) {}

    /// Makes the request now and returns its answer.
    template <class Operation, class... Arguments>
    auto Call(Operation operation, const Arguments&... arguments)
    {
        queue.Flush();
        auto answer = (backend.*operation)(arguments...);
        Report(answer);
        return answer;
    }

    /// Queues the request with its arguments as they are now; a later poll runs `completion`.
    template <class Completion, class Operation, class... Arguments>
    void Send(Completion completion, Operation operation, Arguments... arguments)
    {
        // Moved along, never copied: what a completion captures belongs to the main thread.
        queue.Enqueue([this, operation, completion = std::move(completion),
                          ... arguments = std::move(arguments)]() mutable -> SendQueue::Completion {
            auto answer = (backend.*operation)(arguments...);
            return [this, completion = std::move(completion), answer = std::move(answer)] {
                Report(answer);
                completion(answer);
            };
        });
    }

    /// Does not wait for queued requests.
    BackendAnswer<ServerTime> GetServerTime() { return backend.GetServerTime(); }

    SendQueue& Queue() { return queue; }

    /// The error hook: raised on the main thread for each failure, before its caller hears of it.
    Signal<const BackendResult&> onFailure;

private:
    void Report(const BackendResult& result)
    {
        if (!result.IsSuccess())
            onFailure(result);
    }

    Backend& backend;
    SendQueue queue;
};
