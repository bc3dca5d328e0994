#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

#include <mutex>
#include <optional>

class Webhook;

/// Posts every logged error to the developers' chat, with the player's nickname and the stack.
/// Silent in local mode, and until the tables are loaded.
class SlackManager final : public Component {
public:
    explicit SlackManager(Webhook& webhook) : webhook(webhook) {}

    void SendMessageToSlack(const std::string& message);

    void OnEnable() override;
    void OnDisable() override { listener.reset(); }
    void Update() override;

private:
    struct Report {
        std::string logString;
        std::string stackTrace;
    };

    /// Any thread may log, so a report waits for the next frame.
    void HandleLog(Log::Level level, std::string_view logString);

    Webhook& webhook;
    std::mutex mutex;
    std::vector<Report> heard;
    std::optional<Log::Listener> listener;
};
