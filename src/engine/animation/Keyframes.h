#pragma once

#include "engine/animation/Track.h"
#include "engine/base/Affine.h"
#include "engine/scene/Component.h"

/// Moves, turns, scales and tints what is drawn on its object and below, from each activation on.
/// It changes looks alone: the object and its colliders stay as they are, and it costs nothing
/// while nothing is drawn.
class Keyframes : public Component {
public:
    struct Pose {
        Affine transform; ///< in the object's own space
        Color tint;
    };

    Track<Vec2> offset; ///< in world units
    Track<Vec2> scale;
    Track<float> rotation;
    Track<float> alpha;
    Track<Color> color;
    float spin = 0;  ///< degrees a second, without end
    float delay = 0; ///< nothing shows for this long, and the tracks start after it
    float speed = 1;
    bool loop = false;

    void Restart();
    Pose Now() const;

    void Read(const DataReader& data);
    void OnEnable() override { Restart(); }

private:
    double startedAt = 0;
};
