#pragma once

#include "engine/base/Affine.h"
#include "engine/scene/Component.h"

class DataReader;

/// Looks at the world from its object's position. The one enabled last is in use; without any,
/// the view rests on the origin at the usual size.
class Camera : public Component {
public:
    static constexpr float UsualSize = 12;

    /// World units from the centre of the view to its top.
    float size = UsualSize;
    /// Added to the object's position, for shakes.
    Vec2 offset;

    /// Null when there is none.
    static Camera* Main();
    /// From world units to canvas units.
    static Affine View();
    static Vec2 WorldToCanvas(Vec2 point) { return View().Apply(point); }

    void Read(const DataReader& data);
    void OnEnable() override;
};
