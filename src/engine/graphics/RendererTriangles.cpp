#include "engine/graphics/Renderer.h"

#include "engine/graphics/KeptPanels.h"

#include <algorithm>
#include <array>
#include <cmath>

// The triangles handed to a batch: their vertices, and their clipping to the frame's clip.

namespace {

/// Pixels are covered where their centres lie, half a pixel from the edges of whole pixels, so a
/// cut this far inside an edge covers the same ones, and no rounding of the driver's puts a
/// vertex on it beyond its viewport.
constexpr float ClipInset = 1.f / 64;

enum Side : int { Left = 1, Right = 2, Top = 4, Bottom = 8 };

/// The vertex at `t` of the way from `from` to `to`, on a side of the clip at `edge`.
Vertex Between(const Vertex& from, const Vertex& to, float t, Side side, float edge)
{
    const auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
    };
    Vertex vertex{from.position + (to.position - from.position) * t,
        {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g),
            mix(from.color.b, to.color.b), mix(from.color.a, to.color.a)},
        from.uv + (to.uv - from.uv) * t};
    (side == Left || side == Right ? vertex.position.x : vertex.position.y) = edge;
    return vertex;
}

/// Twice the area of the triangle, signed by its turn.
float Cross(Vec2 origin, Vec2 a, Vec2 b)
{
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

} // namespace

void Renderer::SetClip(const Rect& pixels)
{
    if (recorder)
        return recorder->SetClip(pixels);
    const Rect whole =
        area.Intersection(Rect::FromCorners({std::round(pixels.x), std::round(pixels.y)},
            {std::round(pixels.Right()), std::round(pixels.Bottom())}));
    clipLeft = whole.x + ClipInset;
    clipTop = whole.y + ClipInset;
    clipRight = whole.Right() - ClipInset;
    clipBottom = whole.Bottom() - ClipInset;
}

Vertex* Renderer::AddVertices(SDL_Texture* texture, int count, bool blended, Sampling sampling)
{
    if (recorder)
        return recorder->AddVertices(texture, count, blended, sampling);
    const bool samplingClashes = sampling != Sampling::Either &&
        batchSampling != Sampling::Either && sampling != batchSampling;
    if (texture != batchTexture || blended != isBatchBlended || samplingClashes) {
        Flush();
        batchTexture = texture;
        isBatchBlended = blended;
        batchSampling = sampling;
    } else if (batchSampling == Sampling::Either) {
        batchSampling = sampling;
    }
    firstVertex = vertexEnd;
    vertexEnd += count;
    // What the buffers once held stays, so that a frame writes its vertices without clearing them.
    if (static_cast<std::size_t>(vertexEnd) > vertices.size())
        vertices.resize(std::max(static_cast<std::size_t>(vertexEnd), 2 * vertices.size()));
    return vertices.data() + firstVertex;
}

int Renderer::AddVertex(const Vertex& vertex)
{
    if (static_cast<std::size_t>(vertexEnd) == vertices.size())
        vertices.resize(std::max<std::size_t>(64, 2 * vertices.size()));
    vertices[static_cast<std::size_t>(vertexEnd)] = vertex;
    return vertexEnd++;
}

int* Renderer::AddIndices(int count)
{
    const int first = indexEnd;
    indexEnd += count;
    if (static_cast<std::size_t>(indexEnd) > indices.size())
        indices.resize(std::max(static_cast<std::size_t>(indexEnd), 2 * indices.size()));
    return indices.data() + first;
}

int Renderer::Outside(Vec2 point) const
{
    // Written so that a point that is not a number lies beyond every side, and is dropped.
    return (point.x >= clipLeft ? 0 : Left) | (point.x <= clipRight ? 0 : Right) |
        (point.y >= clipTop ? 0 : Top) | (point.y <= clipBottom ? 0 : Bottom);
}

void Renderer::AddTriangle(int a, int b, int c)
{
    if (recorder)
        return recorder->AddTriangle(a, b, c);
    AddClipped(firstVertex + a, firstVertex + b, firstVertex + c);
}

void Renderer::AddQuad(int a, int b, int c, int d)
{
    if (recorder)
        return recorder->AddQuad(a, b, c, d);
    const Vec2 pa = vertices[static_cast<std::size_t>(firstVertex + a)].position;
    const Vec2 pb = vertices[static_cast<std::size_t>(firstVertex + b)].position;
    const Vec2 pc = vertices[static_cast<std::size_t>(firstVertex + c)].position;
    const Vec2 pd = vertices[static_cast<std::size_t>(firstVertex + d)].position;
    // The box round the corners, which is the test of each corner when none is not a number: the
    // sum of them all is a number only then.
    const float sum = pa.x + pb.x + pc.x + pd.x + pa.y + pb.y + pc.y + pd.y;
    if (std::min(std::min(pa.x, pb.x), std::min(pc.x, pd.x)) >= clipLeft &&
        std::max(std::max(pa.x, pb.x), std::max(pc.x, pd.x)) <= clipRight &&
        std::min(std::min(pa.y, pb.y), std::min(pc.y, pd.y)) >= clipTop &&
        std::max(std::max(pa.y, pb.y), std::max(pc.y, pd.y)) <= clipBottom && sum == sum) {
        int* const added = AddIndices(6);
        added[0] = added[3] = firstVertex + a;
        added[1] = firstVertex + b;
        added[2] = added[4] = firstVertex + c;
        added[5] = firstVertex + d;
        AddPiece(Rect::FromCorners({std::min(std::min(pa.x, pb.x), std::min(pc.x, pd.x)),
                                       std::min(std::min(pa.y, pb.y), std::min(pc.y, pd.y))},
            {std::max(std::max(pa.x, pb.x), std::max(pc.x, pd.x)),
                std::max(std::max(pa.y, pb.y), std::max(pc.y, pd.y))}));
        // Its diagonals' cross product is twice its area, for the convex quads that we draw.
        Count(2, std::abs(Cross({}, pc - pa, pd - pb)) / 2);
        return;
    }
    AddClipped(firstVertex + a, firstVertex + b, firstVertex + c);
    AddClipped(firstVertex + a, firstVertex + c, firstVertex + d);
}

void Renderer::AddClipped(int a, int b, int c)
{
    const int outsideA = Outside(vertices[a].position);
    const int outsideB = Outside(vertices[b].position);
    const int outsideC = Outside(vertices[c].position);
    if ((outsideA | outsideB | outsideC) == 0) {
        int* const added = AddIndices(3);
        added[0] = a;
        added[1] = b;
        added[2] = c;
        const Vec2 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
        AddPiece(Rect::FromCorners({std::min({pa.x, pb.x, pc.x}), std::min({pa.y, pb.y, pc.y})},
            {std::max({pa.x, pb.x, pc.x}), std::max({pa.y, pb.y, pc.y})}));
        Count(1, std::abs(Cross(pa, pb, pc)) / 2);
        return;
    }
    const auto isFinite = [this](int number) {
        return std::isfinite(vertices[number].position.x) &&
            std::isfinite(vertices[number].position.y);
    };
    if ((outsideA & outsideB & outsideC) != 0 || !isFinite(a) || !isFinite(b) || !isFinite(c))
        return;

    // Cut by each side in turn. A corner that stays keeps its number; one made on a side has -1
    // until it is added.
    struct Corner {
        Vertex vertex;
        int number;
    };
    // A convex polygon gains at most one corner a side; room is left for one that rounding bent.
    constexpr std::size_t Most = 3 + 4 + 4;
    std::array<Corner, Most> polygon{{{vertices[a], a}, {vertices[b], b}, {vertices[c], c}}};
    std::array<Corner, Most> cut{};
    std::size_t count = 3;
    for (const Side side : {Left, Right, Top, Bottom}) {
        if (((outsideA | outsideB | outsideC) & side) == 0)
            continue;
        const bool isX = side == Left || side == Right;
        const float edge = side == Left ? clipLeft
            : side == Right             ? clipRight
            : side == Top               ? clipTop
                                        : clipBottom;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // One bent further than that is a sliver too thin to see, and is dropped.
            if (kept + 2 > Most)
                return;
            const Corner& from = polygon[(i + count - 1) % count];
            const Corner& to = polygon[i];
            const bool fromIn = (Outside(from.vertex.position) & side) == 0;
            const bool toIn = (Outside(to.vertex.position) & side) == 0;
            if (fromIn != toIn) {
                const float start = isX ? from.vertex.position.x : from.vertex.position.y;
                const float end = isX ? to.vertex.position.x : to.vertex.position.y;
                cut[kept++] = {
                    Between(from.vertex, to.vertex, (edge - start) / (end - start), side, edge),
                    -1};
            }
            if (toIn)
                cut[kept++] = to;
        }
        std::swap(polygon, cut);
        count = kept;
        if (count < 3)
            return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (polygon[i].number < 0)
            polygon[i].number = AddVertex(polygon[i].vertex);
    }
    Vec2 least = polygon[0].vertex.position, most = least;
    for (std::size_t i = 1; i < count; ++i) {
        const Vec2 corner = polygon[i].vertex.position;
        least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
        most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
    }
    AddPiece(Rect::FromCorners(least, most));
    float area = 0;
    for (std::size_t i = 2; i < count; ++i) {
        int* const added = AddIndices(3);
        added[0] = polygon[0].number;
        added[1] = polygon[i - 1].number;
        added[2] = polygon[i].number;
        area += Cross(
            polygon[0].vertex.position, polygon[i - 1].vertex.position, polygon[i].vertex.position);
    }
    Count(static_cast<int>(count) - 2, std::abs(area) / 2);
}

void Renderer::AddPiece(const Rect& pixels)
{
    piecesBounds = pieces.empty() ? pixels : piecesBounds.Union(pixels);
    pieces.push_back(pixels);
}
