/*
 * Builds tweens and the sequences made of them. Each factory wraps its effect in a function of
 * progress and hands it to `Make`, which shares a new `TweenState` between the scheduler and the
 * returned handle. Copies of a handle share that state, which is why the setters are const and can
 * be chained. On an empty or finished handle the setters do nothing. A sequence is a tween without
 * an effect of its own, whose duration grows as steps are inserted.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenScheduler.h"

namespace {

template <class Value>
auto Between(Value from, Value to, std::function<void(Value)> set)
{
    // At t = 1 the target itself is set, so rounding in the interpolation cannot leave the value
    // slightly off.
    return [from, to, set = std::move(set)](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
}

/// Takes a property of `object` to `to`, from whatever it is when first asked.
template <class Value>
auto Toward(Object& object, Value (Object::*get)() const, void (Object::*set)(Value), Value to)
{
    // The start is read on the first call and not when the tween is made, so a step late in a
    // sequence begins where the earlier ones left the object. The object is held by plain
    // reference and must outlive the calls.
    return [&object, get, set, to, from = std::optional<Value>()](float t) mutable {
        if (!from)
            from = (object.*get)();
        (object.*set)(t == 1 ? to : Lerp(*from, to, t));
    };
}

/// The point a fraction `t` of the way along `points`, counting each leg alike.
Vec2 Along(const std::vector<Vec2>& points, float t)
{
    // Needs at least two points. With five points, t = 0.6 gives place 2.4, which is 0.4 along leg
    // 2.
    const float place = Clamp01(t) * static_cast<float>(points.size() - 1);
    // At t = 1 the place is the last point, where no leg begins; the cap takes the end of the last
    // leg instead.
    const std::size_t leg = std::min(static_cast<std::size_t>(place), points.size() - 2);
    return Lerp(points[leg], points[leg + 1], place - static_cast<float>(leg));
}

/// Offsets that swing roughly to and fro, fading from `strength` to nothing.
std::vector<Vec2> ShakeOffsets(float seconds, float strength, int vibrato)
{
    constexpr float maxSwings = 1000;
    constexpr float strayDegrees = 90;
    // At least two swings, so that there is one offset between the zeros at both ends.
    const int swings =
        static_cast<int>(std::clamp(seconds * static_cast<float>(vibrato), 2.0f, maxSwings));
    Random& random = Random::Cosmetic();
    float angle = random.Range(0.0f, 360.0f);
    std::vector<Vec2> offsets(1);
    // Half a second at a vibrato of 10 makes 5 swings: offsets of 1, 0.8, 0.6 and 0.4 times the
    // strength, then zero.
    for (int left = swings; left > 1; --left) {
        offsets.push_back(Vec2::FromAngle(angle) *
            (strength * static_cast<float>(left) / static_cast<float>(swings)));
        // Turns half way round, give or take 90 degrees, so each offset points roughly against the
        // one before.
        angle += 180 + random.Range(-strayDegrees, strayDegrees);
    }
    offsets.emplace_back();
    return offsets;
}

/// Many short legs on a curve through `points`; a path that ends where it began closes smoothly.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points)
{
    constexpr int legsPerSpan = 12;
    const std::size_t last = points.size() - 1;
    const bool closed = points.front() == points.back();
    std::vector<Vec2> curve;
    for (std::size_t i = 0; i < last; ++i) {
        // The neighbours of a span set its slopes. On a closed path A, B, C, A the first span
        // looks back to C and the last looks ahead to B, skipping the repeated A; on an open path
        // the end point stands in for its missing neighbour.
        const Vec2 before = points[i > 0 ? i - 1 : (closed ? last - 1 : 0)];
        const Vec2 after = points[i + 2 <= last ? i + 2 : (closed ? 1 : last)];
        const Vec2 leaving = (points[i + 1] - before) / 2;
        const Vec2 arriving = (after - points[i]) / 2;
        // Stops short of the span's end, which the next span adds as its own start; the very last
        // point is added after the loops.
        for (int leg = 0; leg < legsPerSpan; ++leg) {
            const float t = static_cast<float>(leg) / legsPerSpan;
            curve.push_back(Lerp(points[i], points[i + 1], t * t * (3 - 2 * t)) +
                (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    curve.push_back(points.back());
    return curve;
}

/// The point a fraction `t` of the distance along `points`.
Vec2 AlongEvenly(const std::vector<Vec2>& points, float t)
{
    // Needs at least one point. Legs of 3 and 1 at t = 0.5 leave 2 to go, which is two thirds
    // along the first leg.
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    float left = length * Clamp01(t);
    // At t = 1 the loop is skipped and the last point is returned exactly.
    for (std::size_t i = 1; i < points.size() && t < 1; ++i) {
        const float leg = Distance(points[i - 1], points[i]);
        // A leg of no length never passes this test, so it is not divided by.
        if (left < leg)
            return Lerp(points[i - 1], points[i], left / leg);
        left -= leg;
    }
    return points.back();
}

} // namespace

Tween Tween::Make(Component* owner, Object* target, float seconds, std::function<void(float)> apply)
{
    // The empty handle makes the calls chained after it harmless, but their actions are dropped
    // too: a `Delay` made for a destroyed owner never runs its action.
    if (owner->IsDestroyed())
        return {};
    auto state = std::make_shared<TweenState>();
    state->BindTo(*owner);
    if (target)
        state->target = Ref(target);
    state->duration = std::max(seconds, 0.0f);
    state->apply = std::move(apply);
    // Must come before the move below, which empties `state`.
    World::Shared<TweenScheduler>().Add(state);
    return Tween(std::move(state));
}

Tween Tween::To(
    Component* owner, float from, float to, float seconds, std::function<void(float)> set)
{
    return Make(owner, nullptr, seconds, Between(from, to, std::move(set)));
}

Tween Tween::To(Component* owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set)
{
    return Make(owner, nullptr, seconds, Between(from, to, std::move(set)));
}

Tween Tween::To(
    Component* owner, Color from, Color to, float seconds, std::function<void(Color)> set)
{
    return Make(owner, nullptr, seconds, Between(from, to, std::move(set)));
}

Tween Tween::Move(Component* owner, Object& target, Vec2 to, float seconds)
{
    return Make(
        owner, &target, seconds, Toward(target, &Object::Position, &Object::SetPosition, to));
}

Tween Tween::LocalMove(Component* owner, Object& target, Vec2 to, float seconds)
{
    return Make(owner, &target, seconds,
        Toward(target, &Object::LocalPosition, &Object::SetLocalPosition, to));
}

Tween Tween::Scale(Component* owner, Object& target, Vec2 to, float seconds)
{
    return Make(owner, &target, seconds,
        Toward<Vec2>(target, &Object::LocalScale, &Object::SetLocalScale, to));
}

Tween Tween::Scale(Component* owner, Object& target, float to, float seconds)
{
    return Scale(owner, target, Vec2{to, to}, seconds);
}

Tween Tween::Rotate(Component* owner, Object& target, float toLocalDegrees, float seconds)
{
    return Make(owner, &target, seconds,
        Toward(target, &Object::LocalRotation, &Object::SetLocalRotation, toLocalDegrees));
}

Tween Tween::Jump(Component* owner, Object& target, Vec2 to, float height, int jumps, float seconds)
{
    // Glide and hop share one closure because the hop is added to the position that the glide has
    // just set. In the other order the glide would wipe it out.
    auto glide = Toward(target, &Object::Position, &Object::SetPosition, to);
    return Make(owner, &target, seconds, [&target, glide, height, jumps](float t) mutable {
        glide(t);
        // With two jumps, t = 0.25 gives a hop of 0.5 and the full height; at t = 1 the remainder
        // is 0, so the object lands exactly on its goal.
        const float hop = std::fmod(Clamp01(t) * static_cast<float>(jumps), 1.0f);
        target.SetPosition(target.Position() + Vec2{0, 4 * height * hop * (1 - hop)});
    });
}

Tween Tween::Shake(Component* owner, Object& target, float seconds, float strength, int vibrato)
{
    // Only the change is added, so shakes that overlap still leave the object where it was.
    const Tween tween =
        Shake(owner, seconds, strength, vibrato, [&target, applied = Vec2()](Vec2 offset) mutable {
            // Offsets of 3, 1 and 0 add 3, then -2, then -1. The sum is zero because the last
            // offset is zero; a shake stopped midway leaves its last offset in place.
            target.SetLocalPosition(
                target.LocalPosition() + offset - std::exchange(applied, offset));
        });
    // The overload used above knows no object, so the target is noted here, unless a destroyed
    // owner gave an empty handle.
    if (tween.state)
        tween.state->target = Ref(target);
    return tween;
}

Tween Tween::Shake(Component* owner, float seconds, float strength, int vibrato,
    std::function<void(Vec2)> setOffset)
{
    // The random offsets are drawn now, when the tween is made, so every pass over it repeats the
    // same swings.
    auto apply = [offsets = ShakeOffsets(seconds, strength, vibrato), set = std::move(setOffset)](
                     float t) { set(Along(offsets, t)); };
    return Make(owner, nullptr, seconds, std::move(apply)).SetEase(Ease::Linear);
}

Tween Tween::Path(
    Component* owner, Object& target, std::vector<Vec2> points, float seconds, bool smooth)
{
    return Make(owner, &target, seconds,
        [&target, points = std::move(points), smooth, begun = false](float t) mutable {
            // The path is completed on the first call only, from where the object then stands.
            // That position becomes the first point unless the path already starts there, which
            // also ensures that the list is not empty.
            if (!std::exchange(begun, true)) {
                if (points.empty() || points.front() != target.Position())
                    points.insert(points.begin(), target.Position());
                if (smooth)
                    points = Smoothed(points);
            }
            target.SetPosition(AlongEvenly(points, t));
        });
}

Tween Tween::Delay(Component* owner, float seconds, std::function<void()> action)
{
    return Make(owner, nullptr, seconds, nullptr).OnComplete(std::move(action));
}

Tween Tween::Sequence(Component* owner)
{
    // Starts with no duration; `Insert` extends it.
    return Make(owner, nullptr, 0, nullptr).SetEase(Ease::Linear);
}

Tween Tween::Append(const Tween& step) const
{
    if (state)
        state->lastAppendedAt = state->duration;
    return Join(step);
}

Tween Tween::Join(const Tween& step) const
{
    return Insert(state ? state->lastAppendedAt : 0, step);
}

Tween Tween::Insert(float atSeconds, const Tween& step) const
{
    if (!IsActive() || !step.IsActive()) {
        // A step that cannot be placed is killed, so that it does not run on its own outside the
        // sequence.
        step.Kill();
        return *this;
    }
    TweenState& added = *step.state;
    added.nested = true;
    // An endless step would hold up everything after it.
    added.loops = std::max(added.loops, 1);
    state->steps.push_back({atSeconds, step.state});
    // A step at 1 with a delay of 0.5 and a length of 2 makes the sequence last at least 3.5. The
    // step's delay and length are read here, so set them before inserting it.
    state->duration = std::max(state->duration, atSeconds + added.delay + added.Length());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const
{
    return IsActive() ? Append(Delay(state->owner, seconds, nullptr)) : *this;
}

Tween Tween::AppendCallback(std::function<void()> action) const
{
    // A step of no length, which adds nothing to the sequence's duration.
    return IsActive() ? Append(Delay(state->owner, 0, std::move(action))) : *this;
}

template <class Value>
Tween Tween::With(Value TweenState::* field, Value value) const
{
    if (IsActive())
        (*state).*field = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    // The curve is cleared so that one set earlier does not remain beside the new ease.
    return With(&TweenState::ease, ease).With(&TweenState::curve, {});
}

Tween Tween::SetEase(Curve curve) const
{
    // The order matters: setting the ease clears the curve, so the new curve has to follow it.
    return SetEase(Ease::Linear).With(&TweenState::curve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const
{
    return With(&TweenState::delay, seconds);
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    // Zero becomes one pass. A negative count is stored as it is; `Insert` and `Complete` raise it
    // to one.
    return With(&TweenState::loops, count == 0 ? 1 : count).With(&TweenState::loopType, type);
}

Tween Tween::SetUnscaled(bool unscaled) const
{
    return With(&TweenState::unscaled, unscaled);
}

Tween Tween::SetSpeed(float factor) const
{
    return With(&TweenState::speed, factor);
}

Tween Tween::OnUpdate(std::function<void()> action) const
{
    return With(&TweenState::onUpdate, std::move(action));
}

Tween Tween::OnComplete(std::function<void()> action) const
{
    return With(&TweenState::onComplete, std::move(action));
}

Tween Tween::AlsoOnComplete(std::function<void()> action) const
{
    return With(&TweenState::alsoOnComplete, std::move(action));
}

void Tween::Pause() const
{
    With(&TweenState::paused, true);
}

void Tween::Play() const
{
    With(&TweenState::paused, false);
}

void Tween::Kill() const
{
    // Dropping the owner is what ends the tween. No completion action is called here.
    if (state)
        state->owner = nullptr;
}

void Tween::Complete() const
{
    if (!IsActive())
        return;
    // The completion action may well overwrite this handle.
    const std::shared_ptr<TweenState> held = state;
    // A tween that repeats without end has no end to seek to, so it is made finite first.
    held->loops = std::max(held->loops, 1);
    held->Seek(std::numeric_limits<float>::infinity());
}

bool Tween::IsActive() const
{
    return state && state->IsLive();
}

WaitUntil Tween::operator co_await() const
{
    // The wait ends however the tween does, by completion or by `Kill`, and an empty handle does
    // not hold it up. The captured copy keeps the state alive meanwhile.
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
}
