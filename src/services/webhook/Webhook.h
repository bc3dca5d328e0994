#pragma once

#include <functional>
#include <string>

/// A chat service's incoming webhook.
class Webhook {
public:
    /// Gets an empty text on success. An error never holds the address, which is a secret.
    using Callback = std::function<void(const std::string& error)>;

    virtual ~Webhook() = default;

    /// False when there is nowhere to post.
    virtual bool IsEnabled() const = 0;
    /// Returns at once; a later `Poll` runs `onDone`.
    virtual void Post(std::string jsonBody, Callback onDone) = 0;
    virtual void Poll() = 0;
};
