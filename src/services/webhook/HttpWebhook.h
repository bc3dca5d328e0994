/*
 * The optional queue decides whether posting is on: the constructor fills it when it can, and the
 * destructor empties it before the library is cleaned up.
 */
#pragma once

#include "services/backend/SendQueue.h"
#include "services/webhook/Webhook.h"

#include <atomic>
#include <chrono>
#include <optional>

/// Posts over HTTP on a thread of its own. An empty address switches it off.
class HttpWebhook final : public Webhook {
public:
    static constexpr std::chrono::milliseconds DefaultTimeLimit{5000};

    explicit HttpWebhook(
        std::string address, std::chrono::milliseconds timeLimit = DefaultTimeLimit);
    ~HttpWebhook() override;

    bool IsEnabled() const override { return queue.has_value(); }
    void Post(std::string jsonBody, Callback onDone) override;
    void Poll() override;

private:
    std::string Send(const std::string& body);

    std::string address;
    std::chrono::milliseconds timeLimit;
    int inFlight = 0;
    // Atomic because the destructor sets it while a transfer on the worker may be reading it.
    std::atomic<bool> closing = false;
    std::optional<SendQueue> queue;
};
