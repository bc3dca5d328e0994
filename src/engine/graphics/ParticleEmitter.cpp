/*
 * Draws particles without storing any of them: each one's life, path and look are worked out anew
 * every frame from the emitter's seed, its number and its age. `Play` picks the seed and restarts
 * the clock, `Stop` ends new births, and `Draw` finds which numbers can be alive and passes them
 * to `DrawParticle`. For particles left behind, `LateUpdate` records where the object has been,
 * and drawing looks up the place of birth there.
 */
#include "engine/graphics/ParticleEmitter.h"

#include "engine/base/Random.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/DataReader.h"
#include "engine/scene/Object.h"

namespace {

ParticleEmitter::Range ReadRange(const DataReader& data, ParticleEmitter::Range fallback)
{
    // The ends may be given in either order: 5 and 2 are read as 2 to 5.
    const Vec2 ends = data.Vector({fallback.min, fallback.max});
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

} // namespace

void ParticleEmitter::Read(const DataReader& data)
{
    Drawable::Read(data);
    sprite = ReadSprite(data["sprite"]);
    burst = data["burst"].Int(burst);
    rate = data["rate"].Float(rate);
    delay = data["delay"].Float(delay);
    duration = data["duration"].Float(duration);
    life = ReadRange(data["life"], life);
    size = ReadRange(data["size"], size);
    speed = ReadRange(data["speed"], speed);
    direction = ReadRange(data["direction"], direction);
    rotation = ReadRange(data["rotation"], rotation);
    spin = ReadRange(data["spin"], spin);
    radius = ReadRange(data["radius"], radius);
    box = data["box"].Vector(box);
    gravity = data["gravity"].Vector(gravity);
    drag = data["drag"].Float(drag);
    aligned = data["aligned"].Bool(aligned);
    leftBehind = data["leftBehind"].Bool(leftBehind);
    scaleOverLife = Track<float>::Read(data["scaleOverLife"]);
    colorOverLife = Track<Color>::Read(data["colorOverLife"]);
    // Read only when present, so that data without it leaves the track as it was.
    if (data.Has("alphaOverLife"))
        alphaOverLife = Track<float>::Read(data["alphaOverLife"]);
}

void ParticleEmitter::Play()
{
    // A new seed gives each run its own pattern; within a run it must stay fixed, or every
    // particle would jump.
    seed = Random::Cosmetic().Next();
    startAge = Age();
    // Infinity stands for not stopped, since `Draw` takes the smallest of its limits.
    stopTime = std::numeric_limits<float>::infinity();
    history.Clear();
}

void ParticleEmitter::Stop()
{
    // A second call keeps the earlier time. Particles already born live out their lives.
    stopTime = std::min(stopTime, Time());
}

void ParticleEmitter::OnEnable()
{
    Drawable::OnEnable();
    Play();
}

void ParticleEmitter::LateUpdate()
{
    // Unseen, its path is not followed: those left behind then lie on a straight line across it.
    if (leftBehind && WorldView::Current().IsSeen())
        history.Record(Time(), GetObject().DrawPosition(), life.max);
}

void ParticleEmitter::Draw(Painter& painter, const Placement& placement) const
{
    const float now = Time() - delay;
    if (!sprite || now < 0)
        return;
    // Burst particles count down from -1, so they share no number, and so no random values, with
    // the stream, which counts up from 0.
    for (int i = 0; now < life.max && i < burst; ++i)
        DrawParticle(painter, placement, -1 - i, now);
    if (rate <= 0)
        return;
    // Older numbers have outlived the longest life. With rate 10, longest life 2 and now 5, the
    // loop runs from 30 to 50.
    const auto first = static_cast<std::int64_t>(std::max(0.f, now - life.max) * rate);
    const float streamed = std::min({now, duration, stopTime - delay}) * rate;
    // `floor` matters when the stop came before the delay was over: -0.5 becomes -1 and nothing is
    // born, where a plain cast would give 0 and one particle. The age is held at zero against
    // rounding.
    for (auto i = first; i <= static_cast<std::int64_t>(std::floor(streamed)); ++i)
        DrawParticle(painter, placement, i, std::max(0.f, now - static_cast<float>(i) / rate));
}

void ParticleEmitter::DrawParticle(
    Painter& painter, const Placement& placement, std::int64_t number, float age) const
{
    constexpr float Unit = CanvasSize::UnitsPerWorldUnit;
    // Mixing the number through one generator to seed another keeps neighbours from looking alike.
    // The draws below come in the same order every frame; adding or moving one changes the values
    // of those after it.
    Random random(Random(seed + static_cast<std::uint64_t>(number)).Next());
    const auto draw = [&](Range range) { return Lerp(range.min, range.max, random.Value()); };
    const float progress = age / draw(life);
    // Also turns away a life of zero at age zero, whose progress is not a number.
    if (!(progress < 1))
        return;

    // From the object's space in world units, +y up, which is how the emitter is described.
    const Affine space = placement.toWorld * ToPainter();
    const Vec2 heading = Vec2::FromAngle(draw(direction));
    const Vec2 birthplace =
        heading * draw(radius) + box * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const Vec2 launch = heading * draw(speed);
    const float slowing = std::exp(-drag * age);
    // The distance covered while the speed decays by `exp(-drag * age)`: with drag 2 at age 1 it
    // is 0.43 of the launch speed, against 1 without drag. Gravity is not slowed.
    const float travel = drag > 0 ? (1 - slowing) / drag : age;
    const float spaceScale = space.MaxScale();
    Vec2 position =
        space.Apply(birthplace + launch * travel) + gravity * (spaceScale * age * age / 2);
    if (leftBehind)
        position += history.At(Time() - age, space.origin) - space.origin;

    float degrees = draw(rotation);
    degrees += draw(spin) * age;
    if (aligned)
        degrees +=
            (space.ApplyToDirection(launch * slowing) + gravity * (spaceScale * age)).Angle() - 90;

    SpriteStyle style = StyleAt(placement);
    style.tint = style.tint * colorOverLife.At(progress, Color::White);
    style.tint.a *= alphaOverLife.At(progress, 1);
    // Every particle is drawn from the raster of the largest.
    const float largest = size.max * Unit / sprite.Size().x;
    // The rectangle below has the largest size, so this scale brings it down: with sizes from 0.5
    // to 2, a drawn 1 gives 0.5.
    const float scale = spaceScale * draw(size) / size.max * scaleOverLife.At(progress, 1);
    // Angles are counted with y up, so the sign turns for the painter. The pivot lies at the
    // origin, and the sprite spins about it.
    painter.PushTransform(Affine::From(ToPainter().Apply(position), -degrees, {scale, scale}));
    painter.DrawSprite(sprite,
        Rect::FromCorners(-sprite.Pivot() * largest, (sprite.Size() - sprite.Pivot()) * largest),
        style);
    painter.PopTransform();
}
