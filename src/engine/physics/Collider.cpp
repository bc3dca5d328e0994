/*
 * Turns a local circle or box into a world shape for the physics. Changes to the shape zero
 * `placedAt`, so that the physics places it anew. Enabling files it there as trigger or solid, and
 * disabling takes it out.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/DataReader.h"

void Collider::Read(const DataReader& data)
{
    if (data.Has("size"))
        SetBox(data["size"].Vector());
    else
        SetCircle(data["radius"].Float(radius));
    SetOffset(data["offset"].Vector({}));
    SetTrigger(data["trigger"].Bool(false));
}

Collider& Collider::SetCircle(float newRadius)
{
    placedAt = 0;
    isBox = false;
    radius = std::max(newRadius, 0.0f);
    return *this;
}

Collider& Collider::SetBox(Vec2 newSize)
{
    placedAt = 0;
    isBox = true;
    size = {std::abs(newSize.x), std::abs(newSize.y)};
    return *this;
}

Collider& Collider::SetOffset(Vec2 newOffset)
{
    placedAt = 0;
    offset = newOffset;
    return *this;
}

Collider& Collider::SetTrigger(bool value)
{
    if (value == isTrigger)
        return *this;
    // Triggers and solids are listed apart, so it leaves under the old kind and joins under the
    // new.
    if (IsActiveAndEnabled())
        OnDisable();
    isTrigger = value;
    if (IsActiveAndEnabled())
        OnEnable();
    return *this;
}

Shape Collider::WorldShape() const
{
    const Affine transform = GetObject().WorldTransform();
    const Vec2 center = transform.Apply(offset);
    const Vec2 scale{transform.xAxis.Length(), transform.yAxis.Length()};
    // A circle stays round under uneven scale: radius 0.5 at scale 2 by 3 becomes 1.5.
    if (!isBox)
        return Shape::Circle(center, radius * std::max(scale.x, scale.y));
    return {.center = center,
        .halfSize = size * scale / 2,
        .xAxis = scale.x > 0 ? transform.xAxis / scale.x : Vec2{1, 0},
        .isBox = true};
}

void Collider::OnEnable()
{
    // `Body::OnEnable` sets this too, for a body that comes later.
    body = GetComponent<Body>();
    Physics::Current().Add(*this);
}

void Collider::OnDisable()
{
    Physics::Current().Remove(*this);
}
