#pragma once

#include "core/system/GenericSingleton.h"
#include "engine/tween/Tween.h"

#include <functional>

class Camera;

/// The battle's camera: it slides up and down, zooms between two sizes, and shakes.
class CameraController final : public GenericSingleton<CameraController> {
public:
    /// The setting that scales every shake; 0 is none.
    static constexpr const char* ShakePowerKey = "CameraShakePower";
    static constexpr int DefaultShakePower = 3;

    /// Only `dest.y` counts, and -1 lifts the fortress into the upper half of the screen. A move to
    /// where it rests already does nothing, and does not call `onComplete`.
    void CameraMove(Vec2 dest, float duration, std::function<void()> onComplete = {});
    void CameraZoom(bool isIn, float duration);
    /// Ignored while another shake runs.
    void CameraShake(float duration, float strength);
    Vec2 GetOriginalPosition() const { return {}; }

private:
    Camera& GetCamera() const;

    float restingY = 0;
    Tween move;
    Tween zoom;
    Tween shake;
};
