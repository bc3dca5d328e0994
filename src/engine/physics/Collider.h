#pragma once

#include "engine/scene/Object.h"

class Body;
class DataReader;

/// A circle or a box in world space.
struct Shape {
    static Shape Circle(Vec2 center, float radius) { return {.center = center, .radius = radius}; }
    static Shape Box(Vec2 center, Vec2 size, float degrees = 0)
    {
        return {.center = center,
            .halfSize = {std::abs(size.x) / 2, std::abs(size.y) / 2},
            .xAxis = Vec2::FromAngle(degrees),
            .isBox = true};
    }

    Vec2 center;
    float radius = 0;
    Vec2 halfSize;
    Vec2 xAxis{1, 0};
    bool isBox = false;
};

/// A circle or a box that follows its object's position, turn and scale. It is one of three kinds:
/// - a **trigger** notices the solid colliders inside it, and stops nothing;
/// - a solid collider beside a `Body` **moves**, and gives way to other bodies;
/// - a solid collider without one is an **obstacle**, which stops bodies and notices their touch.
///
/// Both objects of a contact get `OnTriggerEnter` and `OnTriggerExit`. A collider that is switched
/// off leaves its contacts without an exit, and enters afresh when it comes back.
class Collider final : public Component {
public:
    /// Keys: "radius", or "size" for a box; "offset"; "trigger" (false).
    void Read(const DataReader& data);

    Collider& SetCircle(float newRadius);
    Collider& SetBox(Vec2 newSize);
    Collider& SetOffset(Vec2 newOffset);
    Collider& SetTrigger(bool value);

    float Radius() const { return radius; }
    Vec2 Size() const { return size; }
    Vec2 Offset() const { return offset; }
    bool CompareTag(std::string_view tag) const { return GetObject().CompareTag(tag); }
    Shape WorldShape() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Body;
    friend class Physics;

    float radius = 0.5f;
    Vec2 size;
    Vec2 offset;
    bool isBox = false;
    bool isTrigger = false;

    // What the physics knows of it while it is enabled.
    Shape shape;
    Body* body = nullptr;
    std::vector<Collider*> touching;
    Vec2 push;
    /// Rises with each enabling, and so orders contacts; 0 while disabled.
    std::uint64_t serial = 0;
    int proxy = -1;
    /// Its place among the physics' solids, or -1.
    int solidIndex = -1;
    /// The world's count of transform changes when it was last placed; 0 to place it afresh.
    std::uint64_t placedAt = 0;
    /// Whether, as a trigger, its search in this step would find nothing new, and is left out.
    bool isSettled = false;
    /// Where the tree lists it among the others in this step.
    std::uint32_t treeOrder = 0;
};
