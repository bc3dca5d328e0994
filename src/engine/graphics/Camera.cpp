/*
 * Remembers the camera enabled last in a value shared through the world, and derives from it the
 * transform that takes world units to the canvas.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/CanvasSize.h"
#include "engine/scene/DataReader.h"
#include "engine/scene/World.h"

namespace {

struct CameraInUse {
    Ref<Camera> camera;
};

} // namespace

Camera* Camera::Main()
{
    Camera* camera = World::Shared<CameraInUse>().camera.Get();
    // Once that camera is disabled, an earlier one that is still enabled does not take over.
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

Affine Camera::View()
{
    const Camera* camera = Main();
    const float scale = CanvasSize::Height / 2 / (camera ? camera->size : UsualSize);
    const Vec2 eye = camera ? camera->GetObject().DrawPosition() + camera->offset : Vec2{};
    return Affine::From({CanvasSize::Width / 2, CanvasSize::Height / 2}, 0, {scale, -scale}) *
        Affine::From(-eye);
}

void Camera::Read(const DataReader& data)
{
    size = data["size"].Float(size);
}

void Camera::OnEnable()
{
    World::Shared<CameraInUse>().camera = this;
}
