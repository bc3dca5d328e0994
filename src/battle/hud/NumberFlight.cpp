#include "battle/hud/NumberFlight.h"

namespace {

/// Of its resting size, when a critical number is shown.
constexpr float Slam = 3 * NumberFlight::NormalFontSize / NumberFlight::CriticalFontSize;

/// How much of the way it has come: fast at first, and slowing to a stop, the more so the higher
/// the power. Worked out here, since a crowd asks for it thousands of times a frame.
template <int Power>
float EaseOut(float age, float seconds)
{
    const float left = 1 - Clamp01(age / seconds);
    float share = 1;
    for (int i = 0; i < Power; ++i)
        share *= left;
    return 1 - share;
}

} // namespace

float NumberFlight::RiseAt(float age) const
{
    return Rise * EaseOut<3>(age, RiseSeconds);
}

float NumberFlight::ScaleAt(float age) const
{
    if (!isCritical)
        return 1;
    return Lerp(Slam, 1, EaseOut<4>(age, ShrinkSeconds));
}

float NumberFlight::SettledAge() const
{
    return isCritical ? ShrinkSeconds : RiseSeconds;
}

Rect NumberFlight::At(float age) const
{
    return Rect::FromCenter(start - Vec2{0, RiseAt(age)}, size * ScaleAt(age));
}

Rect NumberFlight::Over(float from, float to) const
{
    // It only rises and shrinks, so it is widest and lowest at `from`, and its top is never above
    // its highest point with its size at `from`.
    const Vec2 largest = size * ScaleAt(from);
    const float top = start.y - RiseAt(to) - largest.y / 2;
    const float bottom = start.y - RiseAt(from) + largest.y / 2;
    return {start.x - largest.x / 2, top, largest.x, bottom - top};
}
