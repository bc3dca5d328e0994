#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <vector>

/// Tells when its object is shown and hidden.
class EnableDisableEvent : public Component {
public:
    void OnEnable() override { onEnableEvent.Emit(); }
    void OnDisable() override { onDisableEvent.Emit(); }

    Signal<> onEnableEvent;
    Signal<> onDisableEvent;
};

struct DelayPair {
    std::function<void()> delayEvent;
    float delayTime = 0; ///< seconds of physics time, whatever the game speed
};

/// Runs each action its own while after every activation, unless it is hidden first.
class DelayEvent : public Component {
public:
    explicit DelayEvent(std::vector<DelayPair> delayEvents) : delayEvents(std::move(delayEvents)) {}

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    std::vector<DelayPair> delayEvents;
};
