#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

#include <optional>

/// Shows one picture in the world, with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    /// In world units. The picture is stretched to it, keeping its slice borders if it has any.
    std::optional<Vec2> size;
    /// Repeats the picture over `size` instead of stretching it.
    bool tiled = false;
    bool flipX = false;

    void Read(const DataReader& data);

protected:
    void Draw(Painter& painter, const Placement& placement) const override;
    Rect LocalBounds() const override;
};
