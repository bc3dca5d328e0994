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

constexpr Mark Crosses[] = {
    {{0.25f, 0.7f}, 0}, {{0.75f, 0.85f}, 0.08f}, {{0.5f, 0.55f}, 0.16f}, {{0.35f, 0.9f}, 0.24f}};
constexpr float CrossSeconds = 0.55f;
constexpr float Seconds = 0.8f;
constexpr float Side = 28;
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
        const float opacity = Clamp01(2 * std::sin(Pi * progress));
        painter.DrawSprite(plus, Rect::FromCenter(center, {Side, Side}),
            {.tint = theme::color::Gain.WithAlpha(opacity)});
    }
}
