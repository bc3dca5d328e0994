/*
 * Turns a path into pairs of edge points with one colour a pair, and hands them to
 * `Painter::DrawStrip`. `Draw` passes the stored `points` straight on to `DrawRibbon`, which
 * tapers width and colour.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/DataReader.h"

void LineRenderer::Read(const DataReader& data)
{
    Drawable::Read(data);
    sprite = ReadSprite(data["sprite"]);
    width = data["width"].Float(width);
    // Falls back on the width just read, so it must come after it.
    endWidth = data["endWidth"].Float(width);
    endColor = data["endColor"].Colour(endColor);
}

void LineRenderer::Draw(Painter& painter, const Placement& placement) const
{
    DrawRibbon(painter, points, placement.tint);
}

void LineRenderer::DrawRibbon(Painter& painter, std::span<const Vec2> path, Color tint) const
{
    if (path.size() < 2)
        return;
    const std::size_t last = path.size() - 1;
    std::vector<Vec2> edges;
    std::vector<Color> colors;
    for (std::size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // Runs from the previous point to the next, so the edges bend evenly; the ends use their
        // one neighbour.
        const Vec2 heading = (path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]).Normalized();
        const Vec2 side = Vec2{-heading.y, heading.x} * (Lerp(width, endWidth, along) / 2);
        edges.push_back(ToPainter().Apply(path[i] + side));
        edges.push_back(ToPainter().Apply(path[i] - side));
        colors.push_back(tint * Lerp(Color::White, endColor, along));
    }
    painter.DrawStrip(sprite, edges, colors, additive);
}
