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
constexpr float RiseOnCanvas = Rise * CanvasPerUnit;

constexpr float RiseSeconds = 0.2f;
constexpr float ShrinkSeconds = 0.35f;
constexpr float FadeSeconds = 1;

constexpr Color CriticalTop = Color::Hex(0xff9036);
constexpr Color CriticalBottom = Color::Hex(0xfae943);
/// Of the font size: a heavy edge, so that the numbers read as bold over any effect.
constexpr float Outline = 0.16f;

/// A number stays easy to read this long; until then no other may come to rest over it.
constexpr double ReadableSeconds = 0.6;
/// Between a number and the edge of the screen, in canvas units.
constexpr float ScreenMargin = 6;
/// How many rings of places round the wanted one a number tries.
constexpr int Rings = 6;

TextLayout LayoutOf(const BigInt& value, bool isCritical)
{
    const float size = (isCritical ? CriticalFontSize : NormalFontSize) * CanvasPerUnit;
    return LayoutText(ExtensionContainer::ToShortString(value), {.size = std::round(size)});
}

Rect OnScreen(Rect area)
{
    const auto within = [](float start, float length, float screen) {
        return std::clamp(
            start, ScreenMargin, std::max(ScreenMargin, screen - length - ScreenMargin));
    };
    area.x = within(area.x, area.w, CanvasSize::Width);
    area.y = within(area.y, area.h, CanvasSize::Height);
    return area;
}

/// The rests of the numbers that can still be read, seen through the camera's view.
std::vector<Rect> ReadableNumbers(const Affine& view)
{
    std::vector<Rect> found;
    const double now = Clock::Current().Time();
    for (const auto& child : UIManager::GetDamageTextParent().Children()) {
        const auto* number = child->IsActive() ? child->GetComponent<DamageText>() : nullptr;
        if (number && now - number->ShownAt() < ReadableSeconds)
            found.push_back(number->RestingRect(view));
    }
    return found;
}

/// The place nearest to `wanted` that covers none of `others`, trying rings of places round it
/// and preferring higher ones; in a thick crowd the one that covers least.
Rect FreePlace(const Rect& wanted, std::vector<Rect> others)
{
    const Vec2 step{wanted.w * 0.55f, wanted.h * 0.9f};
    const auto placeAt = [&](int dx, int dy) {
        return OnScreen(
            wanted.Moved({step.x * static_cast<float>(dx), step.y * static_cast<float>(dy)}));
    };
    // Every place lies between the farthest two, so a number wholly outside them covers none.
    const Rect first = placeAt(-Rings, -Rings);
    const Rect last = placeAt(Rings, Rings);
    std::erase_if(others, [&](const Rect& other) {
        return other.Right() <= first.x || other.x >= last.Right() || other.Bottom() <= first.y ||
            other.y >= last.Bottom();
    });
    Rect best = OnScreen(wanted);
    float bestCover = std::numeric_limits<float>::infinity();
    const auto tryPlace = [&](int dx, int dy) {
        const Rect place = placeAt(dx, dy);
        float cover = 0;
        // What covers as much as the best already cannot be better.
        for (std::size_t i = 0; i < others.size() && cover < bestCover; ++i) {
            const Rect shared = place.Intersection(others[i]);
            cover += shared.w * shared.h;
        }
        if (cover < bestCover) {
            best = place;
            bestCover = cover;
        }
    };
    // Each ring row by row from the top, and each row from the left.
    for (int ring = 0; ring <= Rings; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            if (std::abs(dy) == ring) {
                for (int dx = -ring; dx <= ring; ++dx)
                    tryPlace(dx, dy);
            } else {
                tryPlace(-ring, dy);
                tryPlace(ring, dy);
            }
        }
        if (bestCover == 0)
            break;
    }
    return best;
}

} // namespace

void DamageText::Show(Vec2 position, const BigInt& value, bool isCritical)
{
    position.x += Random::Cosmetic().Range(-Scatter, Scatter);
    const Vec2 size = LayoutOf(value, isCritical).size;
    const Affine view = Camera::View();
    const Rect wanted = Rect::FromCenter(view.Apply(position) - Vec2{0, RiseOnCanvas}, size);
    const Rect place = FreePlace(wanted, ReadableNumbers(view));
    position = view.Inverse().Apply(place.Center() + Vec2{0, RiseOnCanvas});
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
    KillAllTweens();
    Tween::Delay(this, FadeSeconds, [this] { PoolManager::Instance().Despawn(&GetObject()); });
}

Rect DamageText::RestingRect() const
{
    return RestingRect(Camera::View());
}

Rect DamageText::RestingRect(const Affine& view) const
{
    const Vec2 size = layout ? layout->size : Vec2{};
    return Rect::FromCenter(view.Apply(GetObject().Position()) - Vec2{0, RiseOnCanvas}, size);
}

std::string DamageText::ShownText() const
{
    return ExtensionContainer::ToShortString(damage);
}

void DamageText::Poll()
{
    if (!layout)
        layout = LayoutOf(damage, critical);
}

void DamageText::Paint(Painter& painter) const
{
    const auto age = static_cast<float>(Clock::Current().Time() - shownAt);
    const auto progress = [age](Ease ease, float seconds) {
        return Evaluate(ease, Clamp01(age / seconds));
    };
    const float height = Rise * CanvasPerUnit * progress(Ease::OutCubic, RiseSeconds);
    TextPaint paint{.outlineWidth = Outline * layout->fontSize, .asOnePicture = true};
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
