#include "engine/tween/TweenScheduler.h"

#include "engine/base/Log.h"

namespace {

/// Keeps a tween of a whole number of frames from taking one more through rounding.
constexpr float roundingSeconds = 1e-5f;

} // namespace

void TweenState::BindTo(Component& component)
{
    owner = &component;
    epoch = component.tweenEpoch;
}

bool TweenState::IsLive() const
{
    return owner && owner->tweenEpoch == epoch && !owner->IsDestroyed() && (!target || *target);
}

bool TweenState::IsWaitOnly() const
{
    return loops == 1 && !apply && !onUpdate && steps.empty();
}

float TweenState::Length() const
{
    return loops < 0 ? std::numeric_limits<float>::infinity()
                     : duration * static_cast<float>(loops);
}

void TweenState::Advance(float seconds)
{
    elapsed += seconds * speed;
    Seek(elapsed);
    // Hours of endless looping would wear away a float's precision. Two loops make a whole yoyo.
    if (loops < 0 && lastLoop >= 2) {
        const float dropped = lastLoop - std::fmod(lastLoop, 2.0f);
        lastLoop -= dropped;
        position = std::max(position - dropped * duration, 0.0f);
        elapsed = delay + position;
    }
}

void TweenState::Seek(float time)
{
    const float length = Length();
    const float played = time - delay;
    const bool finished = played + roundingSeconds >= length;
    const float next = finished ? length : (played < 0 ? notBegun : played);
    if (!finished && IsWaitOnly()) {
        // Nothing is shown on the way, so it only moves on; should it have ended meanwhile,
        // the sweep that ends this frame lets it go.
        position = next;
        return;
    }
    if (!IsLive() || std::exchange(position, next) == next)
        return;
    if (next == notBegun) {
        lastLoop = 0;
        Show(0);
        SeekSteps(notBegun);
        return;
    }

    const float turns = duration > 0 ? next / duration : 0;
    const float loop = finished ? static_cast<float>(loops - 1) : std::floor(turns);
    const auto isBackward = [this](float index) {
        return loopType == LoopType::Yoyo && std::fmod(index, 2.0f) == 1;
    };
    if (loop != lastLoop && !steps.empty()) {
        // No step is skipped where a frame falls across the end of a loop.
        SeekSteps(isBackward(lastLoop) ? notBegun : duration);
        if (loopType == LoopType::Restart)
            SeekSteps(notBegun);
    }
    lastLoop = loop;
    const float progress = finished ? 1 : turns - loop;
    Show(isBackward(loop) ? 1 - progress : progress);

    if (onUpdate && IsLive())
        onUpdate();
    if (!finished || !IsLive())
        return;
    if (!nested)
        owner = nullptr;
    if (onComplete)
        onComplete();
    // The first may have ended its owner, and so released this.
    if (alsoOnComplete)
        alsoOnComplete();
}

void TweenState::Show(float progress)
{
    const float eased = curve.keys.empty() ? Evaluate(ease, progress) : curve.Evaluate(progress);
    if (apply)
        apply(eased);
    else if (position != notBegun)
        SeekSteps(eased * duration);
}

void TweenState::SeekSteps(float time)
{
    const bool forward = time >= std::exchange(stepsPosition, time);
    const std::size_t count = steps.size();
    for (std::size_t i = 0; i < count && IsLive(); ++i) {
        const Step& step = steps[forward ? i : count - 1 - i];
        step.tween->Seek(time - step.at);
    }
}

void TweenState::Release()
{
    owner = nullptr;
    for (const Step& step : std::exchange(steps, {}))
        step.tween->Release();
    apply = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    alsoOnComplete = nullptr;
}

void TweenScheduler::Advance(float scaledSeconds, float unscaledSeconds)
{
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.paused || tween.nested)
            continue;
        try {
            tween.Advance(tween.unscaled ? unscaledSeconds : scaledSeconds);
        } catch (...) {
            Log::CurrentException("a tween");
            tween.owner = nullptr;
        }
    }
    Sweep();
}

void TweenScheduler::Sweep()
{
    for (std::size_t i = 0; i < tweens.size(); ++i)
        if (!tweens[i]->IsLive())
            tweens[i]->Release();
    std::erase_if(tweens, [](const auto& tween) { return !tween->owner; });
}
