#include "engine/graphics/BoxCorner.h"
#include "engine/graphics/FillShape.h"
#include "engine/graphics/ImageCache.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"

namespace {

/// The fewest pixels inside a box's edges for them to be drawn unblended where they are opaque:
/// below about a 128-pixel square, the draw calls that they would split off cost the driver more
/// than blending them does.
constexpr float LeastUnblendedPixels = 128 * 128;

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

    // Every vertex reads the middle of the white square, so it is read exactly.
    Vertex* vertices =
        renderer.AddVertices(white.texture, perContour * contourCount, true, Sampling::Either);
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

/// One layer of a box drawn as a nine-slice of its corner's picture: the picture's coverage of a
/// colour that runs from `top` to `bottom` down the box. `shape` is in pixels. False when the
/// picture is not ready, or the box is too large for one.
bool DrawCornerSlices(Renderer& renderer, const Affine& transform, const Rect& area, float feather,
    const BoxCorner::Shape& shape, Color top, Color bottom)
{
    const float scale = transform.MaxScale();
    if (!(scale > 0) || !BoxCorner::Fits(shape))
        return false;
    const ImageKey key{.corner = BoxCorner::Code(shape)};
    const std::optional<AtlasImage> corner = renderer.Images().Find(key, 1);
    if (!corner || !corner->texture)
        return false;

    // Along a straight edge the picture is the same from some depth inward: fully covered for a
    // fill, and empty inside an outline's ring. That depth, in pixels from the outer edge, with
    // half a pixel to spare so that filtering there reads none of the picture's outer pixels.
    const BoxCorner::Shape made = BoxCorner::Read(key.corner);
    const float reach = static_cast<float>(BoxCorner::Reach(made));
    const auto detail = static_cast<float>(BoxCorner::Detail(made));
    const float texels = reach * detail + 1;
    const bool isRing = made.fall.to > 0;
    const float steady = std::ceil((isRing ? made.fall.to : made.rise.to) * detail) / detail + 0.5f;
    const auto isOpaque = [](Color color) { return Vertex::Rgba::From(color).a == 255; };
    // Drawn unblended there, a fill in a colour without transparency shows the same and costs the
    // driver less; a ring's inside is left out, since it adds nothing. A gradient keeps its rows,
    // since each one more would round its colours anew.
    const bool isFillOpaque = !isRing && isOpaque(top) && isOpaque(bottom);
    const bool mightSplit = isRing || (isFillOpaque && top == bottom);

    // Each axis: the outer edges, where the steady part starts, where the corners end, and where
    // those lie in the picture. Split at the steady part, or with it where the corners end.
    struct Axis {
        std::array<float, 6> at;
        std::array<float, 6> uv;
    };
    const auto axis = [&](float start, float length, float uvStart, float uvLength, bool isSplit) {
        const float from = start - feather;
        const float to = start + length + feather;
        const float middle = (from + to) / 2;
        const float inner = std::min(from + reach / scale, middle);
        const float edge = isSplit ? std::min(from + steady / scale, inner) : inner;
        // The picture's pixels lie centred on whole pixels from the outer edge.
        const auto uv = [&](float pixels) {
            return uvStart + (pixels * detail + 0.5f) / texels * uvLength;
        };
        const float cornerUv = uv((inner - from) * scale);
        const float edgeUv = uv((edge - from) * scale);
        return Axis{{from, edge, inner, to - (inner - from), to - (edge - from), to},
            {uv(0), edgeUv, cornerUv, cornerUv, edgeUv, uv(0)}};
    };
    Axis columns = axis(area.x, area.w, corner->uv.x, corner->uv.w, mightSplit);
    Axis rows = axis(area.y, area.h, corner->uv.y, corner->uv.h, mightSplit);
    // An outline's ring covers nothing in the middle, and a circle has no straight edges.
    const bool hasMiddle = BoxCorner::Coverage(shape, reach, reach) > 0;
    // Apart, unblended pieces take a draw call of their own: only worth it for a large box.
    const Vec2 steadyStart = transform.Apply({columns.at[1], rows.at[1]});
    const Vec2 across = transform.Apply({columns.at[4], rows.at[1]}) - steadyStart;
    const Vec2 down = transform.Apply({columns.at[1], rows.at[4]}) - steadyStart;
    const bool laysUnblended = isFillOpaque && hasMiddle &&
        std::abs(across.x * down.y - across.y * down.x) >= LeastUnblendedPixels;
    // Laid all in one, a fill needs no stops at the steady part: its pieces would be cut in two
    // along lines that the picture is read the same on. Fewer and larger pieces cost the driver
    // less, most of all in the many small boxes of health bars.
    if (!isRing && !laysUnblended && mightSplit) {
        columns = axis(area.x, area.w, corner->uv.x, corner->uv.w, false);
        rows = axis(area.y, area.h, corner->uv.y, corner->uv.h, false);
    }

    // The picture's texels fall on the centres of pixels where the box is neither turned nor
    // stretched and its outer edges lie a whole number of the picture's texels from a pixel's
    // centre; reading it exactly then shows the same as smoothly.
    const auto isOnTexels = [detail](float edge) {
        const float texels = (edge - 0.5f) * detail;
        return std::abs(texels - std::round(texels)) <= 1.f / 512;
    };
    const Vec2 outerStart = transform.Apply({columns.at[0], rows.at[0]});
    const Vec2 outerEnd = transform.Apply({columns.at[5], rows.at[5]});
    const bool isExact = transform.xAxis.y == 0 && transform.yAxis.x == 0 &&
        std::abs(std::abs(transform.xAxis.x) - scale) <= scale / 4096 &&
        std::abs(std::abs(transform.yAxis.y) - scale) <= scale / 4096 && isOnTexels(outerStart.x) &&
        isOnTexels(outerStart.y) && isOnTexels(outerEnd.x) && isOnTexels(outerEnd.y);

    std::array<Vertex, 36> grid;
    for (std::size_t row = 0; row < 6; ++row) {
        const float y = rows.at[row];
        const auto color = Vertex::Rgba::From(Lerp(top, bottom, Clamp01((y - area.y) / area.h)));
        for (std::size_t column = 0; column < 6; ++column) {
            grid[row * 6 + column] = {transform.Apply({columns.at[column], y}), color,
                {columns.uv[column], rows.uv[row]}};
        }
    }
    // Spans between the axes' stops: the corners reach from the outer edge to where they end.
    struct Piece {
        std::size_t top, bottom, left, right;
    };
    const auto at = [](std::size_t row, std::size_t column) { return row * 6 + column; };
    const auto isEmpty = [&](const Piece& piece) {
        return rows.at[piece.top] == rows.at[piece.bottom] ||
            columns.at[piece.left] == columns.at[piece.right];
    };
    // How the pieces are read is weighed by the pixels that they cover, so a thin ring round a
    // large box joins the open batch rather than ending it.
    const auto lay = [&](std::span<const Piece> pieces, bool blended, bool isExactHere) {
        float pixels = 0;
        for (const Piece& piece : pieces) {
            if (isEmpty(piece))
                continue;
            const Vec2 across = grid[at(piece.bottom, piece.right)].position -
                grid[at(piece.top, piece.left)].position;
            const Vec2 down = grid[at(piece.bottom, piece.left)].position -
                grid[at(piece.top, piece.right)].position;
            pixels += std::abs(across.x * down.y - across.y * down.x) / 2;
        }
        Vertex* vertices = renderer.AddVertices(
            corner->texture, 36, blended, isExactHere ? ExactSampling(pixels) : Sampling::Smooth);
        std::ranges::copy(grid, vertices);
        for (const Piece& piece : pieces) {
            if (isEmpty(piece))
                continue;
            const auto number = [&](std::size_t row, std::size_t column) {
                return static_cast<int>(at(row, column));
            };
            renderer.AddQuad(number(piece.top, piece.left), number(piece.top, piece.right),
                number(piece.bottom, piece.right), number(piece.bottom, piece.left));
        }
    };
    // The corners and the outer parts of the straight edges, then the middle and the steady parts
    // of the edges.
    constexpr std::array<Piece, 13> Pieces{{{0, 2, 0, 2}, {0, 2, 3, 5}, {3, 5, 0, 2}, {3, 5, 3, 5},
        {0, 1, 2, 3}, {4, 5, 2, 3}, {2, 3, 0, 1}, {2, 3, 4, 5}, {2, 3, 2, 3}, {1, 2, 2, 3},
        {3, 4, 2, 3}, {2, 3, 1, 2}, {2, 3, 3, 4}}};
    const auto outer = std::span(Pieces).first(8);
    if (!hasMiddle || isRing) {
        lay(outer, true, isExact);
    } else if (laysUnblended) {
        // Past the steady depth every texel that filtering reads is alike.
        lay(outer, true, isExact);
        lay(std::span(Pieces).subspan(8), false, true);
    } else {
        lay(Pieces, true, isExact);
    }
    return true;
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
    Vertex* vertices = renderer.AddVertices(white.texture, 4, true, Sampling::Either);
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
    const Affine& transform = transforms.back();
    // Boxes whose edges come no deeper than half their shorter side are drawn from pictures of
    // their corners, in pixels measured from the outer edge of their soft rim.
    const float scale = transform.MaxScale();
    const float shortestHalf = std::min(area.w, area.h) / 2;
    const auto pixels = [&](float inset) { return (inset + feather) * scale; };
    renderer.SetSource("rounded boxes");

    if (style.outlineWidth <= 0) {
        const BoxCorner::Shape shape{pixels(radius), {0, pixels(feather)}};
        if (feather <= shortestHalf &&
            DrawCornerSlices(renderer, transform, area, feather, shape, top, bottom))
            return;
        const std::array contours{outside, Contour{feather, top, bottom}};
        DrawContours(renderer, transform, area, radius, contours);
        return;
    }
    const Color ink = Premultiplied(style.outlineColor, style.additive);
    const float inkEnd = std::max(feather, style.outlineWidth - halfPixel);
    const float fillStart = inkEnd + 2 * halfPixel;
    // The fill is laid over the ring where one gives way to the other.
    const bool isFilled = top != Color::Clear || bottom != Color::Clear;
    const BoxCorner::Shape ring{pixels(radius), {0, pixels(feather)},
        {pixels(inkEnd), pixels(fillStart)}, isFilled ? std::max(top.a, bottom.a) : 0};
    const BoxCorner::Shape fill{pixels(radius), {pixels(inkEnd), pixels(fillStart)}};
    if (fillStart <= shortestHalf && BoxCorner::Fits(ring) &&
        (!isFilled || renderer.Images().Find({.corner = BoxCorner::Code(fill)}, 1)) &&
        DrawCornerSlices(renderer, transform, area, feather, ring, ink, ink) &&
        (!isFilled || DrawCornerSlices(renderer, transform, area, feather, fill, top, bottom)))
        return;
    const std::array contours{outside, Contour{feather, ink, ink}, Contour{inkEnd, ink, ink},
        Contour{fillStart, top, bottom}};
    DrawContours(renderer, transform, area, radius, contours);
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
