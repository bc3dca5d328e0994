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
    return ui::Canvas::Current()
        .GetLayer(ui::Layer::Notices)
        .Add<CurrencyParticleAttractor>(sprite, canvasPoint, count);
}

CurrencyParticleAttractor::CurrencyParticleAttractor(Sprite sprite, Vec2 origin, int count)
    : sprite(sprite), origin(origin), goal(origin)
{
    Random& random = Random::Cosmetic();
    for (int i = 0; i < count; ++i) {
        const Vec2 direction = random.Direction();
        particles.push_back({direction * random.Range(36.f, 110.f),
            BurstSeconds + Stagger * static_cast<float>(i)});
    }
}

void CurrencyParticleAttractor::Activate(ui::Widget& attractor)
{
    target = attractor;
    goal = attractor.CanvasRect().Center();
}

void CurrencyParticleAttractor::Update()
{
    age += Clock::Current().UnscaledDeltaTime();
    const auto arrived = std::erase_if(particles,
        [this](const Particle& particle) { return age >= particle.departure + FlightSeconds; });
    if (arrived > 0 && target)
        target->Punch(0.15f);
    if (particles.empty())
        GetObject().Destroy();
}

void CurrencyParticleAttractor::Paint(Painter& painter) const
{
    const float burst = Evaluate(Ease::OutCubic, Clamp01(age / BurstSeconds));
    for (const Particle& particle : particles) {
        const float flight =
            Evaluate(Ease::InCubic, Clamp01((age - particle.departure) / FlightSeconds));
        const Vec2 center = Lerp(origin + particle.scatter * burst, goal, flight);
        painter.PushTransform(Affine::From(center, 0, Vec2{1, 1} * (burst - 0.3f * flight)));
        painter.DrawSpriteFitted(sprite, Rect::FromCenter({}, {Side, Side}));
        painter.PopTransform();
    }
}
