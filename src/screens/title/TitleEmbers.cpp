/*
 * Paints a flickering lantern glow and 28 embers rising from the meadow, all worked out from the
 * clock with no state kept between frames.
 */
#include "screens/title/TitleEmbers.h"

#include "core/ui/Theme.h"
#include "engine/base/Random.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"

#include <numbers>

namespace {

constexpr int EmberCount = 28;
/// Where the title's picture has the lantern's flame, and its meadow.
constexpr Vec2 Flame{360, 500};
constexpr float MeadowTop = 620;
constexpr float MeadowBottom = 1080;

void DrawGlow(Painter& painter, Vec2 center, float side, float opacity)
{
    painter.DrawSprite(Sprite("UI/glow"), {center.x - side / 2, center.y - side / 2, side, side},
        {.tint = theme::color::Accent.WithAlpha(opacity), .additive = true});
}

} // namespace

void TitleEmbers::Paint(Painter& painter) const
{
    const auto time = static_cast<float>(Clock::Current().RealTime());
    // The two waves together stay within 1.4 either way, so the glow's opacity moves between about
    // 0.12 and 0.32.
    const float flicker = std::sin(time * 2.1f) + 0.4f * std::sin(time * 7.3f);
    DrawGlow(painter, Flame, 300, 0.22f + 0.07f * flicker);

    // The same numbers on every frame give each ember its own path.
    Random paths;
    for (int ember = 0; ember < EmberCount; ++ember) {
        // The draws must keep their number and order, or every later ember changes its path.
        const Vec2 start{paths.Range(0.f, LocalRect().w), paths.Range(MeadowTop, MeadowBottom)};
        const float lifeSeconds = paths.Range(5.f, 9.f);
        // Age is the fraction of the current life. At time 12, with a life of 8 and an offset of
        // 0.75, it is 2.25 without the whole lives: 0.25.
        const float age = std::fmod(time / lifeSeconds + paths.Value(), 1.f);
        const Vec2 drift{24 * std::sin(age * 7 + start.y), -360 * age};
        // Brightness is zero at both ends of a life, which hides the jump back to the start.
        const float brightness = std::sin(age * std::numbers::pi_v<float>);
        DrawGlow(painter, start + drift, 36, 0.5f * brightness);
        DrawGlow(painter, start + drift, 12, brightness);
    }
}
