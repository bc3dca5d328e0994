#pragma once

#include "engine/animation/Track.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/PathHistory.h"
#include "engine/graphics/Sprite.h"

#include <limits>

/// A burst or a stream of particles, from each activation on. Nothing is simulated: a particle's
/// whole life follows from its number, and is worked out only when it is drawn.
class ParticleEmitter : public Drawable {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    Sprite sprite;
    int burst = 0;                                           ///< particles at the start
    float rate = 0;                                          ///< particles a second after it
    float delay = 0;                                         ///< seconds before the start
    float duration = std::numeric_limits<float>::infinity(); ///< of the stream
    Range life{0.5f, 0.5f};
    Range size{0.3f, 0.3f}; ///< width, in world units
    Range speed;
    Range direction{0, 360};
    Range rotation;
    Range spin;              ///< degrees a second
    Range radius;            ///< born this far out along its direction
    Vec2 box;                ///< and anywhere in a box of this size
    Vec2 gravity;            ///< in the world's directions, however the object is turned
    float drag = 0;          ///< the speed decays at this rate a second
    bool aligned = false;    ///< the picture's top points the way it flies
    bool leftBehind = false; ///< it does not follow the object once it is born
    /// Over a particle's life, from 0 to 1.
    Track<float> scaleOverLife;
    Track<float> alphaOverLife{{{0.6f, 1}, {1, 0}}};
    Track<Color> colorOverLife;

    /// Starts again from the beginning.
    void Play();
    /// Ends the stream; the particles in flight live on.
    void Stop();
    /// Seconds since it started.
    float Time() const { return Age() - startAge; }

    void Read(const DataReader& data);
    void OnEnable() override;
    void LateUpdate() override;

protected:
    void Draw(Painter& painter, const Placement& placement) const override;

private:
    void DrawParticle(
        Painter& painter, const Placement& placement, std::int64_t number, float age) const;

    std::uint64_t seed = 0;
    float startAge = 0;
    float stopTime = 0;
    PathHistory history;
};
