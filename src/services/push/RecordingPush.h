/*
 * Answers each request inside the call itself and keeps channels and notifications in public
 * containers for inspection. Permission starts refused and is granted by the first request for it;
 * scheduling does not look at it.
 */
#pragma once

#include "services/push/PushService.h"

/// Stands in for push messaging: it has no token, and notifications are only recorded.
class RecordingPush final : public PushService {
public:
    void CheckDependencies(std::function<void(bool)> onDone) override { onDone(true); }
    void RequestToken(std::function<void(const std::optional<std::string>&)> onDone) override
    {
        onDone(std::nullopt);
    }

    bool HasPermission() const override { return permitted; }
    void RequestPermission(std::function<void(bool)> onDone) override
    {
        permitted = true;
        onDone(permitted);
    }
    void RegisterChannel(const NotificationChannel& channel) override
    {
        // Registering an id again replaces the earlier channel.
        channels[channel.id] = channel;
    }
    void CancelAll() override { scheduled.clear(); }
    void Schedule(const LocalNotification& notification) override
    {
        scheduled.push_back(notification);
    }

    std::map<std::string, NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;

private:
    bool permitted = false;
};
