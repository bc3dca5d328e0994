#include "battle/hud/DamageText.h"

#include "battle/hud/PartyArea.h"
#include "core/resources/PoolManager.h"
#include "core/ui/UIManager.h"
#include "core/util/ExtensionContainer.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"

#include <array>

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

/// Between a number and the edge of the screen, in canvas units.
constexpr float ScreenMargin = 6;
/// How many rings of places round the wanted one a number tries.
constexpr int Rings = 6;
/// After this a number stands still and only fades.
constexpr float SettledAge = std::max(RiseSeconds, ShrinkSeconds);
/// How finely the slam and the rise are followed to find all that a number covers.
constexpr float SweepStep = 1.f / 60;
/// How much of its slam and rise a number keeps, tried in turn until one finds a free place, and
/// the share of the screen that the numbers in sight may hold for it to be tried. In a thick
/// crowd a number comes to rest where it should without the flourish, rather than over another.
struct Swell {
    float share;
    float crowd;
};
constexpr std::array<Swell, 3> Swells{{{1, 0.2f}, {0.4f, 0.35f}, {0, 1}}};
/// Smaller overlaps are rounding.
constexpr float Touch = 0.5f;

struct Look {
    float rise = 0; ///< in canvas units, above where it was shown
    float scale = 1;
};

Look LookAt(float age, bool isCritical, float swell)
{
    const auto progress = [age](Ease ease, float seconds) {
        return Evaluate(ease, Clamp01(age / seconds));
    };
    Look look{.rise = swell * RiseOnCanvas * progress(Ease::OutCubic, RiseSeconds)};
    if (isCritical) {
        const float slam = 1 + swell * (CriticalStartSize / CriticalFontSize - 1);
        look.scale = Lerp(slam, 1, progress(Ease::OutQuart, ShrinkSeconds));
    }
    return look;
}

/// The size of its letters with their heavy edge, at its resting size.
Vec2 InkSize(const TextLayout& layout)
{
    return layout.size + Vec2{2, 2} * (Outline * layout.fontSize);
}

/// How a number looks over its life: where it is shown on the canvas, its size and its kind.
struct Flight {
    Vec2 from;
    Vec2 ink;
    bool isCritical = false;
    float swell = 1;

    Rect At(float age) const
    {
        const Look look = LookAt(age, isCritical, swell);
        return Rect::FromCenter(from - Vec2{0, look.rise}, ink * look.scale);
    }

    /// All that it covers from that age on, until it has faded.
    Rect Sweep(float fromAge) const
    {
        Rect all = At(std::max(fromAge, SettledAge));
        for (float age = fromAge; age < SettledAge; age += SweepStep)
            all = all.Union(At(age));
        // What lies between two of the moments followed.
        return all.Expanded(1);
    }
};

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

struct Spot {
    Rect area;
    float cover = std::numeric_limits<float>::infinity();
};

float CoverOf(const Rect& place, const std::vector<Rect>& others, float enough)
{
    float cover = 0;
    for (const Rect& other : others) {
        const Rect shared = place.Intersection(other);
        cover += shared.w * shared.h;
        if (cover >= enough)
            break;
    }
    return cover;
}

/// The place nearest to `wanted` that covers none of `others`: first in rings of places round it,
/// preferring higher ones, then beside each of the others, nearest first. In a crowd too thick
/// for that, the one that covers least. With `freeOnly` only the rings are tried, for a free place.
Spot FreePlace(const Rect& wanted, const std::vector<Rect>& others, bool freeOnly)
{
    const Vec2 step{wanted.w * 0.5f, wanted.h * 0.5f};
    Spot best{OnScreen(wanted)};
    const auto consider = [&](const Rect& place) {
        const float cover = CoverOf(place, others, freeOnly ? Touch : best.cover);
        if (cover < best.cover)
            best = {place, cover};
        return best.cover < Touch;
    };
    for (int ring = 0; ring <= Rings; ++ring)
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx)
                if (std::max(std::abs(dx), std::abs(dy)) == ring &&
                    consider(OnScreen(wanted.Moved(
                        {step.x * static_cast<float>(dx), step.y * static_cast<float>(dy)}))))
                    return best;
    if (freeOnly)
        return best;

    // Beside, above or below one of the others, or at a corner of it: the nearest that is free.
    const auto away = [&wanted](const Rect& place) {
        const Vec2 by = place.Min() - wanted.Min();
        return by.x * by.x + by.y * by.y;
    };
    std::vector<std::pair<float, Rect>> beside;
    beside.reserve(others.size() * 9);
    for (const Rect& other : others)
        for (const float x : {other.x - wanted.w, wanted.x, other.Right()})
            for (const float y : {other.y - wanted.h, wanted.y, other.Bottom()}) {
                const Rect place = OnScreen({x, y, wanted.w, wanted.h});
                beside.emplace_back(away(place), place);
            }
    std::ranges::sort(beside, {}, &std::pair<float, Rect>::first);
    for (const auto& [distance, place] : beside)
        if (CoverOf(place, others, Touch) < Touch)
            return {place, 0};
    return best;
}

} // namespace

void DamageText::Show(Vec2 position, const BigInt& value, bool isCritical)
{
    position.x += Random::Cosmetic().Range(-Scatter, Scatter);
    // Each keeps clear of every number in sight for the whole of its life, from the slam of a
    // critical hit to the end of its fade.
    const double now = Clock::Current().Time();
    std::vector<Rect> others;
    for (const auto& child : UIManager::GetDamageTextParent().Children()) {
        const auto* number = child->IsActive() ? child->GetComponent<DamageText>() : nullptr;
        if (const Rect area = number ? number->AreaFrom(now) : Rect{}; !area.IsEmpty())
            others.push_back(area);
    }
    float held = 0;
    for (const Rect& other : others)
        held += other.w * other.h;
    const float crowd = held / (CanvasSize::Width * CanvasSize::Height);

    const Vec2 rest = Camera::WorldToCanvas(position) - Vec2{0, RiseOnCanvas};
    Flight flight{.ink = InkSize(LayoutOf(value, isCritical)), .isCritical = isCritical};
    Vec2 start;
    for (const Swell& swell : Swells) {
        if (crowd > swell.crowd)
            continue;
        flight.swell = swell.share;
        flight.from = rest + Vec2{0, swell.share * RiseOnCanvas};
        const Rect wanted = flight.Sweep(0);
        const Spot place = FreePlace(wanted, others, &swell != &Swells.back());
        start = flight.from + (place.area.Min() - wanted.Min());
        if (place.cover < Touch)
            break;
    }
    position = Camera::View().Inverse().Apply(start);
    // A pool lets one more than its limit live.
    const Ref<Object> copy = PoolManager::Instance().SpawnWithInMaxCount(
        TemplateName, MaxAlive - 1, position, 0, &UIManager::GetDamageTextParent());
    if (copy) {
        auto& number = *copy->GetComponent<DamageText>();
        number.Activate(value, isCritical);
        number.swell = flight.swell;
    }
}

void DamageText::Activate(const BigInt& value, bool isCritical)
{
    damage = value;
    critical = isCritical;
    swell = 1;
    shownAt = Clock::Current().Time();
    sweptAt = -1;
    layout = LayoutOf(value, isCritical);
    KillAllTweens();
    Tween::Delay(this, FadeSeconds, [this] { PoolManager::Instance().Despawn(&GetObject()); });
}

Rect DamageText::RestingRect() const
{
    const Vec2 size = layout ? layout->size : Vec2{};
    return Rect::FromCenter(
        Camera::WorldToCanvas(GetObject().Position()) - Vec2{0, swell * RiseOnCanvas}, size);
}

Rect DamageText::AreaAt(double time) const
{
    const auto age = static_cast<float>(time - shownAt);
    if (!layout || age < 0 || age >= FadeSeconds)
        return {};
    return Flight{Camera::WorldToCanvas(GetObject().Position()), InkSize(*layout), critical, swell}
        .At(age);
}

Rect DamageText::AreaFrom(double time) const
{
    const auto age = static_cast<float>(time - shownAt);
    if (!layout || age >= FadeSeconds)
        return {};
    // A burst asks for it once for each new number in the same frame.
    if (sweptAt != time) {
        sweptAt = time;
        swept =
            Flight{Camera::WorldToCanvas(GetObject().Position()), InkSize(*layout), critical, swell}
                .Sweep(std::max(age, 0.f));
    }
    return swept;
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
    const Look look = LookAt(age, critical, swell);
    TextPaint paint{.outlineWidth = Outline * layout->fontSize};
    if (critical) {
        paint.color = CriticalTop;
        paint.bottomColor = CriticalBottom;
    }

    painter.PushTransform(Affine::From({0, -look.rise}, 0, {look.scale, look.scale}));
    // A number that comes to rest on the heroes gets out of their way at once.
    const bool coversParty = PartyArea.Contains(GetObject().Position() + Vec2{0, Rise});
    painter.PushAlpha(
        1 - Evaluate(coversParty ? Ease::OutExpo : Ease::InQuad, Clamp01(age / FadeSeconds)));
    painter.DrawText(*layout, -layout->size / 2, paint);
    painter.PopAlpha();
    painter.PopTransform();
}
