#include "engine/scene/RoutineScheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"

namespace {

std::int64_t Tick(Wait::Phase phase)
{
    const Clock& clock = Clock::Current();
    return phase == Wait::Phase::Frame ? clock.FrameCount() : clock.StepCount();
}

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
        QueueOf(task->phase).push_back(task);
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

void RoutineScheduler::Run(Wait::Phase phase)
{
    Queue& queue = QueueOf(phase);
    const std::int64_t now = Tick(phase);
    bool anyLeft = false;
    // Routines start others as they run, so the queue is walked by index.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        RoutineTask& task = *queue[i];
        try {
            if (task.IsLive() && task.since < now && task.wait->IsOver() && task.IsLive())
                Resume(task);
        } catch (...) {
            Log::CurrentException("a routine's wait");
            task.owner = nullptr;
        }

        if (!task.IsLive()) {
            End(task);
            queue[i].reset();
        } else if (task.phase != phase) {
            QueueOf(task.phase).push_back(std::move(queue[i]));
        }
        anyLeft = anyLeft || !queue[i];
    }
    if (anyLeft)
        std::erase(queue, nullptr);
}

void RoutineScheduler::Sweep()
{
    for (Queue* queue : {&byFrame, &byStep}) {
        for (std::size_t i = 0; i < queue->size(); ++i)
            if (!(*queue)[i]->IsLive())
                End(*(*queue)[i]);
        std::erase_if(*queue, [](const auto& task) { return !task->routine; });
    }
}
