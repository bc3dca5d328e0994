#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

class Component;
class Object;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a value changing over time. A tween plays from the moment it is made, in scaled time
/// and with `Ease::OutQuad`, until it completes, is killed, or its owner is destroyed or pooled.
/// Dropping the handle leaves it playing; calls on an ended or empty handle do nothing.
///
///     Tween::Scale(this, window, 1, 0.2f).SetEase(Ease::OutBack).SetUnscaled().OnComplete(…);
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Any number, point or colour, handed to `set` on every frame.
    static Tween To(
        Component* owner, float from, float to, float seconds, std::function<void(float)> set);
    static Tween To(
        Component* owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
    static Tween To(
        Component* owner, Color from, Color to, float seconds, std::function<void(Color)> set);

    /// These start from where `target` is when their turn comes, and end if it is destroyed.
    static Tween Move(Component* owner, Object& target, Vec2 to, float seconds);
    static Tween LocalMove(Component* owner, Object& target, Vec2 to, float seconds);
    static Tween Scale(Component* owner, Object& target, Vec2 to, float seconds);
    static Tween Scale(Component* owner, Object& target, float to, float seconds);
    static Tween Rotate(Component* owner, Object& target, float toLocalDegrees, float seconds);
    /// Hops to a world position in `jumps` arcs of that height.
    static Tween Jump(
        Component* owner, Object& target, Vec2 to, float height, int jumps, float seconds);
    /// Jitters about its local position, `vibrato` times a second and ever less, and ends there.
    static Tween Shake(
        Component* owner, Object& target, float seconds, float strength, int vibrato = 10);
    /// The same jitter as an offset, which ends at zero.
    static Tween Shake(Component* owner, float seconds, float strength, int vibrato,
        std::function<void(Vec2)> setOffset);
    /// Travels evenly through world positions, in straight lines or on a smooth curve.
    static Tween Path(Component* owner, Object& target, std::vector<Vec2> points, float seconds,
        bool smooth = false);
    /// Calls `action` after a while.
    static Tween Delay(Component* owner, float seconds, std::function<void()> action);

    /// An empty timeline. It takes over the tweens given to it, and its own ease is linear.
    static Tween Sequence(Component* owner);
    Tween Append(const Tween& step) const;
    /// Plays `step` beside the one appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float atSeconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> action) const;

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or `Forever`; each way of a yoyo counts once.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetSpeed(float factor) const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;
    /// A second completion action, which runs after the first and which `OnComplete` does not
    /// replace: for what the maker of a tween does at every completion.
    Tween AlsoOnComplete(std::function<void()> action) const;

    void Pause() const;
    void Play() const;
    /// Ends it where it is, without its completion action.
    void Kill() const;
    /// Jumps to the end and runs its completion action.
    void Complete() const;

    /// Whether it has not ended; a paused tween is still active.
    bool IsActive() const;

    /// Waits until it has ended, one way or another.
    WaitUntil operator co_await() const;

private:
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}
    static Tween Make(
        Component* owner, Object* target, float seconds, std::function<void(float)> apply);

    template <class Value>
    Tween With(Value TweenState::* field, Value value) const;

    std::shared_ptr<TweenState> state;
};
