/*
 * Derives an object's look from the clock alone: Restart notes the moment, and Now samples the
 * tracks at the time since then, so nothing needs updating between draws.
 */
#include "engine/animation/Keyframes.h"

#include "engine/scene/Clock.h"
#include "engine/scene/DataReader.h"

void Keyframes::Restart()
{
    startedAt = Clock::Current().Time();
}

Keyframes::Pose Keyframes::Now() const
{
    // The delay counts in sped-up time: at speed 2, a delay of 1 passes in half a second.
    const float elapsed = static_cast<float>(Clock::Current().Time() - startedAt) * speed - delay;
    if (elapsed < 0)
        return {{}, Color::Clear};
    // The longest track sets the loop for all, and shorter ones hold their last value until it
    // ends.
    const float length = std::max(
        {offset.Length(), scale.Length(), rotation.Length(), alpha.Length(), color.Length()});
    const float time = loop && length > 0 ? std::fmod(elapsed, length) : elapsed;

    Color tint = color.At(time, Color::White);
    tint.a *= alpha.At(time, 1);
    // Spin follows the unwrapped time, so a loop does not snap the turn back.
    return {Affine::From(
                offset.At(time, {}), rotation.At(time, 0) + spin * elapsed, scale.At(time, {1, 1})),
        tint};
}

void Keyframes::Read(const DataReader& data)
{
    offset = Track<Vec2>::Read(data["offset"]);
    scale = Track<Vec2>::Read(data["scale"]);
    rotation = Track<float>::Read(data["rotation"]);
    alpha = Track<float>::Read(data["alpha"]);
    color = Track<Color>::Read(data["color"]);
    spin = data["spin"].Float(spin);
    delay = data["delay"].Float(delay);
    speed = data["speed"].Float(speed);
    loop = data["loop"].Bool(loop);
}
