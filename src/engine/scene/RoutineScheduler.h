#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>
#include <optional>
#include <vector>

class Component;

/// A started routine, with those it awaits.
struct RoutineTask {
    bool IsLive() const;

    /// Null once stopped or finished.
    Component* owner = nullptr;
    std::uint32_t epoch = 0;
    std::optional<Routine> routine;
    Routine::Frame innermost;
    Wait* wait = nullptr;
    Wait::Phase phase = Wait::Phase::Frame;
    /// The frame or step in which the wait began.
    std::int64_t since = 0;
};

/// Resumes a world's waiting routines, in the order they joined each phase.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, std::uint32_t epoch, Routine routine);
    void Run(Wait::Phase phase);
    /// Unwinds the stopped routines. Must run before their owners are freed.
    void Sweep();

private:
    using Queue = std::vector<std::shared_ptr<RoutineTask>>;

    Queue& QueueOf(Wait::Phase phase) { return phase == Wait::Phase::Frame ? byFrame : byStep; }
    static void Resume(RoutineTask& task);
    static void End(RoutineTask& task);

    Queue byFrame;
    Queue byStep;
};
