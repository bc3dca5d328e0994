#pragma once

#include "services/backend/BackendTypes.h"

#include <optional>

struct NotificationChannel {
    enum class Importance { Low = 2 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Low;
};

/// Fires once, and not while the game is in front.
struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    ServerTime fireTime;
};

/// Push messages and the platform's local notifications. Callbacks run on the main thread.
class PushService {
public:
    virtual ~PushService() = default;

    virtual void CheckDependencies(std::function<void(bool available)> onDone) = 0;
    virtual void RequestToken(std::function<void(const std::optional<std::string>&)> onDone) = 0;

    virtual bool HasPermission() const = 0;
    virtual void RequestPermission(std::function<void(bool granted)> onDone) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAll() = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
};
