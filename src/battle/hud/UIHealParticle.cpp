/*
 * Paints three crosses that rise and fade over a widget, working out each frame from the time
 * since the object was enabled, then returns itself to the pool.
 */
#include "battle/hud/UIHealParticle.h"

#include "core/resources/PoolManager.h"
#include "core/ui/Theme.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"

namespace {

struct Mark {
    Vec2 start; ///< Fractions of the parent.
    float delay;
};

/// They rise along the edges, clear of the face.
constexpr Mark Crosses[] = {{{0.14f, 0.8f}, 0}, {{0.86f, 0.9f}, 0.12f}, {{0.2f, 1}, 0.24f}};
constexpr float CrossSeconds = 0.55f;
// Must outlast the latest cross, which ends at 0.24 + 0.55 = 0.79 seconds, or it would be cut off.
constexpr float Seconds = 0.8f;
constexpr float Side = 22;
constexpr float Rise = 48;

} // namespace

UIHealParticle::UIHealParticle()
{
    box.pin = ui::Pin{.spansWidth = true, .spansHeight = true};
}

void UIHealParticle::PlayOn(ui::Widget& parent)
{
    if (const auto copy = PoolManager::Instance().Spawn(TemplateName, {}, 0, &parent.GetObject()))
        copy->SetLocalPosition({});
}

void UIHealParticle::OnEnable()
{
    // Set on enabling and not in the constructor, because a pooled copy is used again and must
    // start from age 0.
    startedAt = Clock::Current().Time();
    Tween::Delay(this, Seconds, [this] { PoolManager::Instance().Despawn(&GetObject()); });
}

void UIHealParticle::Paint(Painter& painter) const
{
    const Sprite plus("Fx/plus");
    const auto age = static_cast<float>(Clock::Current().Time() - startedAt);
    for (const Mark& cross : Crosses) {
        const float progress = Clamp01((age - cross.delay) / CrossSeconds);
        const Vec2 center = cross.start * LocalRect().Size() - Vec2{0, Rise * progress};
        // Opacity is 0 at both ends, so a cross still waiting for its delay is invisible. The
        // doubled sine is clamped to 1 from a sixth of the way to five sixths.
        const float opacity = Clamp01(2 * std::sin(Pi * progress));
        painter.DrawSprite(plus, Rect::FromCenter(center, {Side, Side}),
            {.tint = theme::color::Gain.WithAlpha(opacity)});
    }
}
