#include "battle/hud/NumberFlight.h"

namespace {

/// Of its resting size, when a critical number is shown.
constexpr float Slam = 3 * NumberFlight::NormalFontSize / NumberFlight::CriticalFontSize;

/// How much of the way it has come: fast at first, and slowing to a stop, the more so the higher
/// the power.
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
