#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

/// What a `Tween` handle points at: a value or a timeline of other tweens, and how far it has come.
struct TweenState {
    struct Step {
        float at = 0;
        std::shared_ptr<TweenState> tween;
    };

    void BindTo(Component& component);
    bool IsLive() const;
    /// Seconds of all its loops, without the delay.
    float Length() const;
    void Advance(float seconds);
    /// Shows the moment `time` seconds after it was started, forward or back.
    void Seek(float time);
    /// Ends it and lets go of what its actions hold.
    void Release();

    /// Null once ended.
    Component* owner = nullptr;
    std::uint32_t epoch = 0;
    std::optional<Ref<Object>> target;

    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> alsoOnComplete;
    std::vector<Step> steps;
    float lastAppendedAt = 0;

    float duration = 0;
    float delay = 0;
    float speed = 1;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    /// A sequence drives it, not the scheduler.
    bool nested = false;

private:
    static constexpr float notBegun = -1;

    /// Whether it shows nothing until it ends, as a delay does: then only its end is seen.
    bool IsWaitOnly() const;
    void Show(float progress);
    void SeekSteps(float time);

    float position = notBegun;
    float stepsPosition = notBegun;
    float lastLoop = 0;
};

/// Advances a world's tweens, in the order they were made.
class TweenScheduler {
public:
    void Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }
    void Advance(float scaledSeconds, float unscaledSeconds);
    /// Forgets the ended tweens. Must run before their owners are freed.
    void Sweep();

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};
