#include "engine/graphics/FillShape.h"
#include "engine/graphics/ImageCache.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"

namespace {

/// A rounded rectangle's edge at some depth inside it, and its colours there (premultiplied).
struct Contour {
    float inset = 0;
    Color top;
    Color bottom;
};

/// Joins contours, outermost first, with bands of triangles, and fills the innermost.
void DrawContours(Renderer& renderer, const Affine& transform, const Rect& area, float radius,
    std::span<const Contour> contours)
{
    const float radiusInPixels = (radius - contours.front().inset) * transform.MaxScale();
    const int steps = static_cast<int>(std::clamp(std::sqrt(radiusInPixels) * 1.3f, 1.f, 24.f));
    const int perContour = 4 * (steps + 1);
    const int contourCount = static_cast<int>(contours.size());
    const AtlasImage& white = renderer.Images().White();
    const Vec2 half = area.Size() / 2;
    renderer.SetSource("rounded boxes");

    Vertex* vertices = renderer.AddVertices(white.texture, perContour * contourCount);
    for (int i = 0; i < perContour; ++i) {
        const int corner = i / (steps + 1);
        const Vec2 side{corner == 0 || corner == 3 ? 1.f : -1.f, corner < 2 ? 1.f : -1.f};
        const Vec2 outward =
            Vec2::FromAngle(90 * static_cast<float>(i - corner) / static_cast<float>(steps));
        Vertex* vertex = vertices + i;
        for (const Contour& contour : contours) {
            const float inset = std::min({contour.inset, half.x, half.y});
            const float depth = std::max(radius, inset);
            const Vec2 point =
                area.Center() + side * (half - Vec2{depth, depth}) + outward * (depth - inset);
            const Color color =
                Lerp(contour.top, contour.bottom, Clamp01((point.y - area.y) / area.h));
            *vertex = {transform.Apply(point), Vertex::Rgba::From(color), white.uv.Center()};
            vertex += perContour;
        }
    }

    const int innermost = perContour * (contourCount - 1);
    for (int band = 0; band < innermost; band += perContour) {
        for (int i = 0; i < perContour; ++i) {
            const int next = (i + 1) % perContour;
            renderer.AddQuad(
                band + i, band + next, band + perContour + next, band + perContour + i);
        }
    }
    if (contours.back().top == Color::Clear && contours.back().bottom == Color::Clear)
        return;
    for (int i = 2; i < perContour; ++i)
        renderer.AddTriangle(innermost, innermost + i - 1, innermost + i);
}

} // namespace

void Painter::DrawRect(const Rect& area, Color color)
{
    if (!IsVisible(area))
        return;
    const Color premultiplied = Premultiplied(color);
    renderer.SetSource("rectangles");
    Blit(renderer.Images().White(), area, {0, 0, 1, 1}, premultiplied, premultiplied);
}

void Painter::DrawQuad(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors)
{
    const AtlasImage& white = renderer.Images().White();
    renderer.SetSource("quads");
    Vertex* vertices = renderer.AddVertices(white.texture, 4);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices[i] = {transforms.back().Apply(corners[i]),
            Vertex::Rgba::From(Premultiplied(colors[i])), white.uv.Center()};
    }
    renderer.AddQuad(0, 1, 2, 3);
}

void Painter::DrawBox(const Rect& area, const BoxStyle& style)
{
    if (area.IsEmpty() || !IsVisible(area.Expanded(style.blur)))
        return;
    const float halfPixel = 0.5f / transforms.back().MaxScale();
    const float feather = std::max(halfPixel, style.blur / 2);
    const float radius = std::clamp(style.radius, 0.f, std::min(area.w, area.h) / 2);
    const Color top = Premultiplied(style.color, style.additive);
    const Color bottom = Premultiplied(style.bottomColor.value_or(style.color), style.additive);
    const Contour outside{-feather, Color::Clear, Color::Clear};

    if (style.outlineWidth <= 0) {
        const std::array contours{outside, Contour{feather, top, bottom}};
        DrawContours(renderer, transforms.back(), area, radius, contours);
        return;
    }
    const Color ink = Premultiplied(style.outlineColor, style.additive);
    const float inkEnd = std::max(feather, style.outlineWidth - halfPixel);
    const std::array contours{outside, Contour{feather, ink, ink}, Contour{inkEnd, ink, ink},
        Contour{inkEnd + 2 * halfPixel, top, bottom}};
    DrawContours(renderer, transforms.back(), area, radius, contours);
}

void Painter::DrawBoxFilled(
    const Rect& area, float radius, Color color, FillMode mode, float amount)
{
    if (!(amount > 0) || area.IsEmpty() || !IsVisible(area))
        return;
    if (FillShape::IsRadial(mode) && amount < 1) {
        const std::vector<Vec2> outline = FillShape::Radial(area, radius, mode, amount);
        renderer.SetSource("radial fills");
        DrawFan(renderer.Images().White(), area, outline, Premultiplied(color));
        const float pixel = (mode == FillMode::Clockwise ? 1 : -1) / transforms.back().MaxScale();
        const Color clear = color.WithAlpha(0);
        // A fringe a pixel wide smooths the edges.
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i];
            const Vec2 to = outline[(i + 1) % outline.size()];
            const Vec2 outward = Vec2{to.y - from.y, from.x - to.x}.Normalized() * pixel;
            DrawQuad({from, to, to + outward, from + outward}, {color, color, clear, clear});
        }
        return;
    }
    PushClip(FillShape::Straight(area, mode, amount));
    DrawBox(area, {.color = color, .radius = radius});
    PopClip();
}
