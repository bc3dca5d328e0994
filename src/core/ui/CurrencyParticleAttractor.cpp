/*
 * Flies a burst of sprites to a target widget. The constructor gives each piece a random scatter
 * and a departure time, Update advances one shared age, and PlaceOf and ScaleOf work out each
 * piece from that age, so no current position is stored. Until Activate sets a goal, the goal is
 * the origin itself.
 */
#include "core/ui/CurrencyParticleAttractor.h"

#include "engine/base/Random.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float BurstSeconds = 0.3f;
constexpr float Stagger = 0.035f;
constexpr float FlightSeconds = 0.45f;
constexpr float Side = 44;

} // namespace

CurrencyParticleAttractor& CurrencyParticleAttractor::Spawn(
    Sprite sprite, Vec2 canvasPoint, int count)
{
    // Over the bar that they fly to, and under the popups and notices that may open as they go,
    // whose news stays readable.
    return ui::Canvas::Current()
        .GetLayer(ui::Layer::Menu)
        .Add<CurrencyParticleAttractor>(sprite, canvasPoint, count);
}

CurrencyParticleAttractor::CurrencyParticleAttractor(Sprite sprite, Vec2 origin, int count)
    : sprite(sprite), origin(origin), goal(origin)
{
    Random& random = Random::Cosmetic();
    for (int i = 0; i < count; ++i) {
        const Vec2 direction = random.Direction();
        // With 12 pieces the first departs at 0.3 s and the last at 0.3 + 11 * 0.035 = 0.685 s,
        // landing at 1.135 s.
        particles.push_back({direction * random.Range(36.f, 110.f),
            BurstSeconds + Stagger * static_cast<float>(i)});
    }
}

void CurrencyParticleAttractor::Activate(ui::Widget& attractor)
{
    target = attractor;
    // Taken once, so the pieces don't follow a counter that moves later.
    goal = attractor.CanvasRect().Center();
}

void CurrencyParticleAttractor::Update()
{
    age += Clock::Current().UnscaledDeltaTime();
    const auto arrived = std::erase_if(particles,
        [this](const Particle& particle) { return age >= particle.departure + FlightSeconds; });
    // Pieces that land in the same frame share one punch.
    if (arrived > 0 && target)
        target->Punch(0.15f);
    // A count of zero ends here at the first update.
    if (particles.empty())
        GetObject().Destroy();
}

float CurrencyParticleAttractor::ScaleOf(const Particle& particle) const
{
    const float burst = Evaluate(Ease::OutCubic, Clamp01(age / BurstSeconds));
    // Grows from 0 to 1 in the burst, then shrinks to 0.7 by arrival.
    return burst -
        0.3f * Evaluate(Ease::InCubic, Clamp01((age - particle.departure) / FlightSeconds));
}

Vec2 CurrencyParticleAttractor::PlaceOf(const Particle& particle) const
{
    const float burst = Evaluate(Ease::OutCubic, Clamp01(age / BurstSeconds));
    const float flight =
        Evaluate(Ease::InCubic, Clamp01((age - particle.departure) / FlightSeconds));
    // Before departure the clamp holds flight at 0, so the piece waits at its scattered place.
    return Lerp(origin + particle.scatter * burst, goal, flight);
}

void CurrencyParticleAttractor::PaintedAreas(std::vector<Rect>& areas) const
{
    const Affine toCanvas = ToCanvas();
    for (const Particle& particle : particles) {
        // Uses the same place, scale and side as Paint; change them together, or the reported
        // areas no longer match the drawing.
        const Vec2 side = Vec2{Side, Side} * ScaleOf(particle);
        const Rect piece = Rect::FromCenter(PlaceOf(particle), side);
        areas.push_back(
            Rect::FromCorners(toCanvas.Apply(piece.Min()), toCanvas.Apply(piece.Max())));
    }
}

void CurrencyParticleAttractor::Paint(Painter& painter) const
{
    for (const Particle& particle : particles) {
        painter.PushTransform(Affine::From(PlaceOf(particle), 0, Vec2{1, 1} * ScaleOf(particle)));
        painter.DrawSpriteFitted(sprite, Rect::FromCenter({}, {Side, Side}));
        painter.PopTransform();
    }
}
