#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

/// One step of a script: what happens, and the scaled seconds until the next step.
struct TEvent {
    std::function<void()> action;
    float delay = 0;
};

/// Plays its steps in order, once, from the first frame in which its object is active.
class EventController final : public Component {
public:
    explicit EventController(std::vector<TEvent> events) : events(std::move(events)) {}

    void Start() override { StartRoutine(CoPlay()); }

private:
    Routine CoPlay();

    std::vector<TEvent> events;
};
