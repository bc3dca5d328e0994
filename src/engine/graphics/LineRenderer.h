#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

#include <span>
#include <vector>

/// A ribbon through points of the world: a beam, a chain of lightning, a range ring.
class LineRenderer : public Drawable {
public:
    /// In world units, wherever the object is.
    std::vector<Vec2> points;
    /// Laid along the ribbon, left edge at its start; none gives plain colour.
    Sprite sprite;
    /// In world units.
    float width = 0.2f;
    float endWidth = 0.2f;
    /// Multiplies `color` more and more toward the end.
    Color endColor;

    void SetWidth(float value) { width = endWidth = value; }
    void Read(const DataReader& data);

protected:
    void Draw(Painter& painter, const Placement& placement) const override;
    void DrawRibbon(Painter& painter, std::span<const Vec2> path, Color tint) const;
};
