#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

#include <optional>

class DataReader;

/// Moves its object at each physics step. With a solid round `Collider` beside it, it stops at
/// obstacles and spreads out among other bodies.
class Body final : public Component {
public:
    /// World units a second.
    Vec2 velocity;
    /// The heavier of two crowded bodies gives way less.
    float mass = 1;

    /// Keys: "mass" (1).
    void Read(const DataReader& data);

    /// Goes there in the next step instead of moving by its velocity; the last call counts.
    void MovePosition(Vec2 position) { destination = position; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    std::optional<Vec2> destination;
};
