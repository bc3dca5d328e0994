/*
 * Passes control between nested routines and records what the scheduler polls. Awaiting a routine
 * runs it at once on its caller's task, and its end resumes the caller; a wait suspends the whole
 * chain by leaving itself and the innermost frame in that task.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Clock.h"
#include "engine/scene/RoutineScheduler.h"

namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double roundingSeconds = 1e-6;

} // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept
{
    if (const Frame caller = frame.promise().caller)
        return caller;
    // The outermost routine has no caller, so control returns to whoever resumed the task.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller)
{
    frame.promise().caller = caller;
    // Set before the frame runs, since a wait inside it finds the task through its own promise.
    frame.promise().task = caller.promise().task;
    return frame;
}

void Routine::await_resume() const
{
    if (frame && frame.promise().error)
        std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame)
{
    RoutineTask& task = *frame.promise().task;
    task.innermost = frame;
    task.wait = this;
    task.phase = phase;
}

WaitForSeconds::WaitForSeconds(float seconds)
    : end(Clock::Current().Time() + static_cast<double>(seconds) - roundingSeconds)
{
}

bool WaitForSeconds::IsOver()
{
    return Clock::Current().Time() >= end;
}

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds)
    : end(Clock::Current().RealTime() + static_cast<double>(seconds) - roundingSeconds)
{
}

bool WaitForSecondsRealtime::IsOver()
{
    return Clock::Current().RealTime() >= end;
}

bool RoutineHandle::IsRunning() const
{
    return task && task->IsLive();
}

void RoutineHandle::Stop()
{
    // Only marks the task; its frames stay until the scheduler ends it.
    if (task)
        task->owner = nullptr;
}

WaitUntil RoutineHandle::operator co_await() const
{
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}
