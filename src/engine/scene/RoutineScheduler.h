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
    /// Its place among the routines of the physics steps, which are woken in this order.
    std::uint64_t place = 0;
    /// For a wait that counts ahead: the step that it has been counted up to, and the step at which
    /// it is over.
    std::int64_t countedTo = 0;
    std::int64_t due = 0;
};

/// Resumes a world's waiting routines, in the order they joined each phase. Those that wait for a
/// number of physics steps sleep on a timer until then, and are woken in their place in that order.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, std::uint32_t epoch, Routine routine);
    void Run(Wait::Phase phase);
    /// Unwinds the stopped routines. Must run before their owners are freed.
    void Sweep();
    /// Has the sleeping waits count ahead anew, after the rate at which they count has changed.
    /// From within a step, those already passed in it counted it at the old rate, the others at the
    /// new.
    void RatesChanged();

private:
    using Task = std::shared_ptr<RoutineTask>;
    using Queue = std::vector<Task>;
    /// A sleeping routine with its wake-up step and place kept beside it, so that ordering the
    /// timer reads no task.
    struct Sleeper {
        std::int64_t due = 0;
        std::uint64_t place = 0;
        Task task;
    };

    static void Resume(RoutineTask& task);
    static void End(RoutineTask& task);
    /// After its turn, ends it or moves it to the queue of its new phase; false when it stays.
    bool LeavesQueue(Task& slot, Wait::Phase phase);
    /// Whether it now sleeps until a later step, which it then does on the timer.
    bool Sleeps(RoutineTask& task);
    /// Puts it into the queue of its phase, at its end.
    void Join(Task task);
    void PushTimer(Task task);
    /// Takes from the timer those due now, in their order.
    void TakeDue(std::int64_t step);

    Queue byFrame;
    /// Those of the physics steps that are asked at every step, in their order.
    Queue byStep;
    /// The sleeping ones, a heap with the soonest on top.
    std::vector<Sleeper> timer;
    /// Those woken in the current step that have yet to run.
    Queue due;
    std::size_t nextDue = 0;
    std::uint64_t lastPlace = 0;
    /// The step whose routines are being run, and the place reached; or the last one run.
    std::int64_t stepRun = 0;
    std::uint64_t placeReached = 0;
    bool isRunningStep = false;
};
