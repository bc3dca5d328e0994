/*
 * Takes a copy from the pool for a hit, gives it its text and start time in Activate, and returns
 * it after FadeSeconds. Nothing is stepped in between: Paint works out rise, scale and alpha anew
 * from Age, so shownAt alone drives the motion. Show does nothing when the battle is unseen or the
 * pool gives no copy.
 */
#include "battle/hud/DamageText.h"

#include "core/resources/PoolManager.h"
#include "core/ui/UIManager.h"
#include "core/util/ExtensionContainer.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/Clock.h"

namespace {

/// In world units.
constexpr float Scatter = 0.3f;
constexpr float FadeSeconds = NumberFlight::FadeSeconds;

constexpr Color CriticalTop = Color::Hex(0xff9036);
constexpr Color CriticalBottom = Color::Hex(0xfae943);
/// Of the font size: a heavy edge, so that the numbers read as bold over any effect.
constexpr float Outline = 0.16f;

TextLayout LayoutOf(const BigInt& value, bool isCritical)
{
    const float size =
        (isCritical ? NumberFlight::CriticalFontSize : NumberFlight::NormalFontSize) *
        CanvasSize::UnitsPerWorldUnit;
    return LayoutText(ExtensionContainer::ToShortString(value), {.size = std::round(size)});
}

} // namespace

void DamageText::Show(Vec2 position, const BigInt& value, bool isCritical)
{
    // Nobody would see it.
    if (!WorldView::Current().IsSeen())
        return;
    position.x += Random::Cosmetic().Range(-Scatter, Scatter);
    // A pool lets one more than its limit live.
    const Ref<Object> copy = PoolManager::Instance().SpawnWithInMaxCount(
        TemplateName, MaxAlive - 1, position, 0, &UIManager::GetDamageTextParent());
    if (copy)
        copy->GetComponent<DamageText>()->Activate(value, isCritical);
}

void DamageText::Activate(const BigInt& value, bool isCritical)
{
    damage = value;
    critical = isCritical;
    shownAt = Clock::Current().Time();
    layout = LayoutOf(value, isCritical);
    // A copy is reused, so a delay left from its last hit would send this one back early. This
    // must come before the new delay, which it would otherwise stop too.
    KillAllTweens();
    Tween::Delay(this, FadeSeconds, [this] { PoolManager::Instance().Despawn(&GetObject()); });
}

float DamageText::Age() const
{
    return static_cast<float>(Clock::Current().Time() - shownAt);
}

std::string DamageText::ShownText() const
{
    return ExtensionContainer::ToShortString(damage);
}

void DamageText::Poll()
{
    // Paint reads the layout unchecked; this gives one to a copy that was never activated.
    if (!layout)
        layout = LayoutOf(damage, critical);
}

void DamageText::Paint(Painter& painter) const
{
    const float age = Age();
    const NumberFlight flight{.isCritical = critical};
    const float scale = flight.ScaleAt(age);
    TextPaint paint{.outlineWidth = Outline * layout->fontSize, .asOnePicture = true};
    if (critical) {
        paint.color = CriticalTop;
        paint.bottomColor = CriticalBottom;
    }

    painter.PushTransform(Affine::From({0, -flight.RiseAt(age)}, 0, {scale, scale}));
    // Quadratic, so it stays clear at first: at age 0.5 the share is 0.25 and the alpha 0.75.
    painter.PushAlpha(1 - Evaluate(Ease::InQuad, Clamp01(age / FadeSeconds)));
    // Centred on the origin, so that it scales about its middle.
    painter.DrawText(*layout, -layout->size / 2, paint);
    painter.PopAlpha();
    painter.PopTransform();
}
