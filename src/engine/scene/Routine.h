#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

class Wait;
struct RoutineTask;

/// A coroutine that runs across frames. `Component::StartRoutine` runs one at once up to its first
/// wait; `co_await` runs one inside another. Routines take their parameters by value and are never
/// capturing lambdas, since both would be gone by the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept
    {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return !frame || frame.done(); }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Base of everything a routine waits for.
class Wait {
public:
    enum class Phase { Frame, PhysicsStep };

    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

    /// Asked once in each later frame, or each later physics step, until it says yes.
    virtual bool IsOver() = 0;

    /// A wait of physics steps that can count ahead tells how many more calls of `IsOver` it would
    /// take at the rates of now, or `Never`, and is then left alone until that step. The scheduler
    /// asks again when the rates change. Without an answer it is asked `IsOver` at every step.
    virtual std::optional<std::int64_t> StepsLeft() { return std::nullopt; }
    /// Counts that many steps at the rates that `StepsLeft` last assumed, as `IsOver` would.
    virtual void CountSteps(std::int64_t /*steps*/) {}

    /// Hidden by waits that can be over before they begin.
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

protected:
    explicit Wait(Phase phase = Phase::Frame) : phase(phase) {}
    Wait(const Wait&) = default;
    ~Wait() = default;

private:
    Phase phase;
};

struct [[nodiscard]] NextFrame final : Wait {
    NextFrame() = default;
    bool IsOver() override { return true; }
};

struct [[nodiscard]] NextPhysicsStep final : Wait {
    NextPhysicsStep() : Wait(Phase::PhysicsStep) {}
    bool IsOver() override { return true; }
};

/// Waits in scaled time, and for at least a frame.
class [[nodiscard]] WaitForSeconds final : public Wait {
public:
    explicit WaitForSeconds(float seconds);
    bool IsOver() override;

private:
    double end;
};

/// Waits in unscaled time, and for at least a frame.
class [[nodiscard]] WaitForSecondsRealtime final : public Wait {
public:
    explicit WaitForSecondsRealtime(float seconds);
    bool IsOver() override;

private:
    double end;
};

/// Goes on at once if the condition holds, and otherwise asks again every frame.
class [[nodiscard]] WaitUntil final : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const { return condition(); }
    bool IsOver() override { return condition(); }

private:
    std::function<bool()> condition;
};

/// Watches or stops a started routine; dropping the handle leaves it running. Awaiting the handle
/// waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop();

    WaitUntil operator co_await() const;

private:
    std::shared_ptr<RoutineTask> task;
};
