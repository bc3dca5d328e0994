#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Pulses its object as if it had been pressed, for buttons that the game works by itself.
class ButtonEffect : public Component {
public:
    void Activate(float duration);

    Curve ease{{{0, 1}, {0.4f, 0.88f}, {1, 1}}};

private:
    Vec2 source{1, 1};
    Tween pulse;
};
