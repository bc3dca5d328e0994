#include "battle/hud/DamageText.h"

#include "battle/hud/NumberPlaces.h"
#include "battle/hud/PartyArea.h"
#include "core/resources/PoolManager.h"
#include "core/ui/UIManager.h"
#include "core/util/ExtensionContainer.h"
#include "engine/graphics/Camera.h"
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

/// Between a number and the edges of the open field, in canvas units.
constexpr float FieldMargin = 6;

TextLayout LayoutOf(const BigInt& value, bool isCritical)
{
    const float size =
        (isCritical ? NumberFlight::CriticalFontSize : NumberFlight::NormalFontSize) *
        CanvasSize::UnitsPerWorldUnit;
    return LayoutText(ExtensionContainer::ToShortString(value), {.size = std::round(size)});
}

/// The numbers on the screen, followed afresh in each moment that shows new ones.
struct ShownNumbers {
    NumberPlaces places;
    /// In the order in which they were added to `places`.
    std::vector<DamageText*> numbers;
    double followedAt = -1;
};

ShownNumbers& ShownNow(const Affine& view)
{
    ShownNumbers& shown = World::Shared<ShownNumbers>();
    const double now = Clock::Current().Time();
    if (shown.followedAt == now)
        return shown;
    shown.followedAt = now;
    shown.numbers.clear();
    const float top = UIManager::Instance().FieldTop();
    shown.places.Begin(Rect::FromCorners({0, top}, {CanvasSize::Width, CanvasSize::Height})
            .Expanded(-FieldMargin));
    for (const auto& child : UIManager::GetDamageTextParent().Children()) {
        auto* number = child->IsActive() ? child->GetComponent<DamageText>() : nullptr;
        if (number) {
            shown.places.Add(number->Flight(view), static_cast<float>(now - number->ShownAt()));
            shown.numbers.push_back(number);
        }
    }
    return shown;
}

} // namespace

void DamageText::Show(Vec2 position, const BigInt& value, bool isCritical)
{
    // Nobody would see it, or there is no room for it: a pool lets one more than its limit live.
    if (!WorldView::Current().IsSeen() ||
        PoolManager::Instance().GetSpawnCount(TemplateName) >= MaxAlive)
        return;
    position.x += Random::Cosmetic().Range(-Scatter, Scatter);
    const Affine view = Camera::View();
    const TextLayout layout = LayoutOf(value, isCritical);
    ShownNumbers& shown = ShownNow(view);
    const NumberPlaces::Placed placed = shown.places.Place(
        {.start = view.Apply(position), .size = layout.size, .isCritical = isCritical});
    // Rather than draw two numbers into one another, a crowd shows fewer.
    if (!placed.flight)
        return;
    for (const std::size_t fading : placed.replaced)
        if (DamageText* number = shown.numbers.at(fading); number->IsActive())
            number->Hide();
    const Ref<Object> copy = PoolManager::Instance().SpawnWithInMaxCount(TemplateName, MaxAlive - 1,
        view.Inverse().Apply(placed.flight->start), 0, &UIManager::GetDamageTextParent());
    if (copy) {
        auto& number = *copy->GetComponent<DamageText>();
        number.Begin(value, isCritical, layout);
    }
}

void DamageText::Activate(const BigInt& value, bool isCritical)
{
    Begin(value, isCritical, LayoutOf(value, isCritical));
}

void DamageText::Begin(const BigInt& value, bool isCritical, TextLayout letters)
{
    damage = value;
    critical = isCritical;
    shownAt = Clock::Current().Time();
    layout = std::move(letters);
    KillAllTweens();
    Tween::Delay(this, FadeSeconds, [this] { PoolManager::Instance().Despawn(&GetObject()); });
}

void DamageText::Hide()
{
    KillAllTweens();
    PoolManager::Instance().Despawn(&GetObject());
}

float DamageText::Age() const
{
    return static_cast<float>(Clock::Current().Time() - shownAt);
}

bool DamageText::IsReadable() const
{
    return Age() < NumberPlaces::ReadableSeconds;
}

NumberFlight DamageText::Flight(const Affine& view) const
{
    return {.start = view.Apply(GetObject().Position()),
        .size = layout ? layout->size : Vec2{},
        .isCritical = critical};
}

Rect DamageText::RestingRect() const
{
    return Flight(Camera::View()).Rest();
}

Rect DamageText::DrawnRect() const
{
    return Flight(Camera::View()).At(Age());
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
    const float age = Age();
    const NumberFlight flight{.isCritical = critical};
    const float scale = flight.ScaleAt(age);
    TextPaint paint{.outlineWidth = Outline * layout->fontSize, .asOnePicture = true};
    if (critical) {
        paint.color = CriticalTop;
        paint.bottomColor = CriticalBottom;
    }

    painter.PushTransform(Affine::From({0, -flight.RiseAt(age)}, 0, {scale, scale}));
    // A number that comes to rest on the heroes gets out of their way at once.
    const bool coversParty =
        PartyArea.Contains(GetObject().Position() + Vec2{0, NumberFlight::WorldRise});
    painter.PushAlpha(
        1 - Evaluate(coversParty ? Ease::OutExpo : Ease::InQuad, Clamp01(age / FadeSeconds)));
    painter.DrawText(*layout, -layout->size / 2, paint);
    painter.PopAlpha();
    painter.PopTransform();
}
