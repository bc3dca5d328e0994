#include "engine/scene/RoutineScheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace {

std::int64_t Tick(Wait::Phase phase)
{
    const Clock& clock = Clock::Current();
    return phase == Wait::Phase::Frame ? clock.FrameCount() : clock.StepCount();
}

/// The soonest on top of the heap, and among equals the earliest in place. An object rather than a
/// function, so that the heap's steps can have it inline.
struct IsLater {
    template <class Sleeper>
    bool operator()(const Sleeper& a, const Sleeper& b) const
    {
        return a.due != b.due ? a.due > b.due : a.place > b.place;
    }
};

} // namespace

bool RoutineTask::IsLive() const
{
    return owner && owner->routineEpoch == epoch;
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::uint32_t epoch, Routine routine)
{
    if (routine.await_ready())
        return {};
    const auto task = std::make_shared<RoutineTask>();
    task->owner = &owner;
    task->epoch = epoch;
    task->innermost = routine.frame;
    task->innermost.promise().task = task.get();
    task->routine = std::move(routine);

    Resume(*task);
    if (task->IsLive())
        Join(task);
    else
        End(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::Resume(RoutineTask& task)
{
    task.innermost.resume();
    if (task.routine->frame.done()) {
        task.owner = nullptr;
        Log::Guard("a routine", [&] { task.routine->await_resume(); });
    } else {
        task.since = Tick(task.phase);
    }
}

void RoutineScheduler::End(RoutineTask& task)
{
    task.owner = nullptr;
    task.routine.reset();
}

bool RoutineScheduler::Sleeps(RoutineTask& task)
{
    if (task.phase != Wait::Phase::PhysicsStep)
        return false;
    const std::optional<std::int64_t> steps = task.wait->StepsLeft();
    if (!steps)
        return false;
    // It is first asked in the step after the one in which it began.
    task.countedTo = task.since;
    task.due = *steps == Wait::Never ? Wait::Never : task.since + *steps;
    return true;
}

void RoutineScheduler::Join(Task task)
{
    if (task->phase == Wait::Phase::Frame) {
        byFrame.push_back(std::move(task));
        return;
    }
    task->place = ++lastPlace;
    if (Sleeps(*task))
        PushTimer(std::move(task));
    else
        byStep.push_back(std::move(task));
}

void RoutineScheduler::PushTimer(Task task)
{
    const std::int64_t due = task->due;
    const std::uint64_t place = task->place;
    timer.push_back({due, place, std::move(task)});
    std::ranges::push_heap(timer, IsLater{});
}

void RoutineScheduler::TakeDue(std::int64_t step)
{
    // The heap gives them up in their places, as ties are broken there.
    while (!timer.empty() && timer.front().due <= step) {
        std::ranges::pop_heap(timer, IsLater{});
        due.push_back(std::move(timer.back().task));
        timer.pop_back();
    }
}

void RoutineScheduler::Run(Wait::Phase phase)
{
    const std::int64_t now = Tick(phase);
    const auto resume = [](RoutineTask& task, auto isOver) {
        try {
            if (isOver() && task.IsLive())
                Resume(task);
        } catch (...) {
            Log::CurrentException("a routine's wait");
            task.owner = nullptr;
        }
    };

    if (phase == Wait::Phase::Frame) {
        bool anyLeft = false;
        // Routines start others as they run, so the queue is walked by index.
        for (std::size_t i = 0; i < byFrame.size(); ++i) {
            RoutineTask& task = *byFrame[i];
            resume(task, [&] { return task.IsLive() && task.since < now && task.wait->IsOver(); });
            anyLeft = LeavesQueue(byFrame[i], phase) || anyLeft;
        }
        if (anyLeft)
            std::erase(byFrame, nullptr);
        return;
    }

    // The polled and the woken take turns by their places, as if all were asked in one line.
    isRunningStep = true;
    stepRun = now;
    due.clear();
    nextDue = 0;
    TakeDue(now);
    bool anyLeft = false;
    for (std::size_t i = 0;;) {
        const bool isPolled =
            i < byStep.size() && (nextDue == due.size() || byStep[i]->place < due[nextDue]->place);
        if (!isPolled && nextDue == due.size())
            break;
        if (isPolled) {
            RoutineTask& task = *byStep[i];
            placeReached = task.place;
            resume(task, [&] { return task.IsLive() && task.since < now && task.wait->IsOver(); });
            if (!LeavesQueue(byStep[i], phase) && task.since == now && Sleeps(task))
                PushTimer(std::move(byStep[i]));
            anyLeft = anyLeft || !byStep[i];
            ++i;
            continue;
        }

        Task task = std::move(due[nextDue++]);
        placeReached = task->place;
        resume(*task, [&] { return task->IsLive(); });
        if (LeavesQueue(task, phase))
            continue;
        if (Sleeps(*task)) {
            PushTimer(std::move(task));
        } else {
            // Back among the polled, in its place, which is just before the next of them.
            byStep.insert(byStep.begin() + static_cast<std::ptrdiff_t>(i), std::move(task));
            ++i;
        }
    }
    isRunningStep = false;
    due.clear();
    if (anyLeft)
        std::erase(byStep, nullptr);
}

bool RoutineScheduler::LeavesQueue(Task& slot, Wait::Phase phase)
{
    if (!slot->IsLive()) {
        End(*slot);
        slot.reset();
        return true;
    }
    if (slot->phase != phase) {
        Join(std::move(slot));
        return true;
    }
    return false;
}

void RoutineScheduler::RatesChanged()
{
    // Those due in this step and not yet run are counted again too.
    for (std::size_t i = nextDue; i < due.size(); ++i)
        timer.push_back({0, due[i]->place, std::move(due[i])});
    due.resize(nextDue);
    for (Sleeper& sleeper : timer) {
        RoutineTask* task = sleeper.task.get();
        const bool isPassed = isRunningStep && task->place < placeReached;
        const std::int64_t countedTo =
            std::max(task->countedTo, isRunningStep && !isPassed ? stepRun - 1 : stepRun);
        if (task->countedTo < countedTo)
            task->wait->CountSteps(std::min(countedTo, task->due) - task->countedTo);
        task->countedTo = countedTo;
        const std::optional<std::int64_t> steps = task->wait->StepsLeft();
        task->due = !steps || *steps == Wait::Never ? Wait::Never : countedTo + *steps;
        sleeper.due = task->due;
    }
    std::ranges::make_heap(timer, IsLater{});
    if (isRunningStep)
        TakeDue(stepRun);
}

void RoutineScheduler::Sweep()
{
    // Unwinding a routine may start or stop others, so all are ended before any is taken out.
    const auto endIfStopped = [](const Task& task) {
        if (task && !task->IsLive())
            End(*task);
    };
    const auto isEnded = [](const Task& task) { return !task || !task->routine; };
    for (Queue* queue : {&byFrame, &byStep}) {
        for (std::size_t i = 0; i < queue->size(); ++i)
            endIfStopped((*queue)[i]);
        std::erase_if(*queue, isEnded);
    }
    for (std::size_t i = 0; i < timer.size(); ++i)
        endIfStopped(timer[i].task);
    // What is left of a heap is one again only if nothing was taken out.
    if (std::erase_if(timer, [&](const Sleeper& sleeper) { return isEnded(sleeper.task); }) > 0)
        std::ranges::make_heap(timer, IsLater{});
}
