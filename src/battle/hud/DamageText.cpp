#include "battle/hud/DamageText.h"

#include "battle/hud/PartyArea.h"
#include "core/resources/PoolManager.h"
#include "core/ui/UIManager.h"
#include "core/util/ExtensionContainer.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"

namespace {

// Sizes and distances are in world units.
constexpr float NormalFontSize = 0.47f;
constexpr float CriticalFontSize = 0.65f;
constexpr float CriticalStartSize = 3 * NormalFontSize;
constexpr float Scatter = 0.3f;
constexpr float Rise = 0.8f;
constexpr float CanvasPerUnit = CanvasSize::Height / (2 * Camera::UsualSize);

constexpr float RiseSeconds = 0.2f;
constexpr float ShrinkSeconds = 0.35f;
constexpr float FadeSeconds = 1;

constexpr Color CriticalTop = Color::Hex(0xff9036);
constexpr Color CriticalBottom = Color::Hex(0xfae943);
/// Of the font size.
constexpr float Outline = 0.13f;

} // namespace

void DamageText::Show(Vec2 position, const BigInt& value, bool isCritical)
{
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
    layout.reset();
    KillAllTweens();
    Tween::Delay(this, FadeSeconds, [this] { PoolManager::Instance().Despawn(&GetObject()); });
}

std::string DamageText::ShownText() const
{
    return ExtensionContainer::ToShortString(damage);
}

void DamageText::Poll()
{
    if (!layout) {
        const float size = (critical ? CriticalFontSize : NormalFontSize) * CanvasPerUnit;
        layout = LayoutText(ShownText(), {.size = std::round(size)}, {Unbounded, Unbounded});
    }
}

void DamageText::Paint(Painter& painter) const
{
    const auto age = static_cast<float>(Clock::Current().Time() - shownAt);
    const auto progress = [age](Ease ease, float seconds) {
        return Evaluate(ease, Clamp01(age / seconds));
    };
    const float height = Rise * CanvasPerUnit * progress(Ease::OutCubic, RiseSeconds);
    TextPaint paint{.outlineWidth = Outline * layout->fontSize};
    float scale = 1;
    if (critical) {
        paint.color = CriticalTop;
        paint.bottomColor = CriticalBottom;
        scale =
            Lerp(CriticalStartSize / CriticalFontSize, 1, progress(Ease::OutQuart, ShrinkSeconds));
    }

    painter.PushTransform(Affine::From({0, -height}, 0, {scale, scale}));
    // A number that comes to rest on the heroes gets out of their way at once.
    const bool coversParty = PartyArea.Contains(GetObject().Position() + Vec2{0, Rise});
    painter.PushAlpha(1 - progress(coversParty ? Ease::OutExpo : Ease::InQuad, FadeSeconds));
    painter.DrawText(*layout, -layout->size / 2, paint);
    painter.PopAlpha();
    painter.PopTransform();
}
