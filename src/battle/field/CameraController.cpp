#include "battle/field/CameraController.h"

#include "battle/managers/InGameManager.h"
#include "engine/base/Settings.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Object.h"

namespace {

constexpr float UnitsPerMove = 7.5f;
constexpr float ZoomedOutSize = 15;
constexpr float ShakeTimeShare = 0.3f;
constexpr Vec2 ShakeReach{0.06f, 0.03f}; // for each step of strength and of the setting
constexpr int ShakeVibrato = 22;

/// While the game stands still, as in a victory, the camera moves as at normal speed.
float AtGameSpeed(float duration)
{
    const float speed = InGameManager::GameSpeed();
    return speed > 0 ? duration / speed : duration;
}

} // namespace

Camera& CameraController::GetCamera() const
{
    return GetObject().GetOrAddComponent<Camera>();
}

void CameraController::CameraMove(Vec2 dest, float duration, std::function<void()> onComplete)
{
    const float y = dest.y * UnitsPerMove;
    if (std::exchange(restingY, y) == y)
        return;
    move.Kill();
    move = Tween::Move(this, GetCamera().GetObject(), {0, y}, AtGameSpeed(duration))
               .OnComplete(std::move(onComplete));
}

void CameraController::CameraZoom(bool isIn, float duration)
{
    Camera& camera = GetCamera();
    zoom.Kill();
    zoom = Tween::To(this, camera.size, isIn ? Camera::UsualSize : ZoomedOutSize,
        AtGameSpeed(duration), [&camera](float size) { camera.size = size; });
}

void CameraController::CameraShake(float duration, float strength)
{
    if (shake.IsActive())
        return;
    const auto power =
        static_cast<float>(Settings::Current().GetInt(ShakePowerKey, DefaultShakePower));
    shake = Tween::Shake(this, duration * ShakeTimeShare, strength * power, ShakeVibrato,
        [&camera = GetCamera()](Vec2 offset) { camera.offset = offset * ShakeReach; });
}
