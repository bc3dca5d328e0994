/*
 * Keeps stacks of transforms, opacities and clips, and turns drawing calls into vertices, quads
 * and triangles for the renderer. An ordinary push combines its value with the top entry, so
 * drawing reads just the top of a stack. Pops must match pushes and leave the first entries, which
 * stand for the bare canvas. Between `BeginField` and `EndField` the top transform and clip may be
 * in the pixels of the field's picture instead of the window's. `Blit` and `DrawFan` expect
 * premultiplied colours.
 */
#include "engine/graphics/Painter.h"

#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/ImageCache.h"
#include "engine/graphics/InkCover.h"
#include "engine/graphics/KeptPanels.h"
#include "engine/graphics/Renderer.h"

#include <SDL_render.h>

namespace {

/// A 256-pixel square.
constexpr float LeastUnblendedPixels = 256 * 256;

/// Whether the quad at `corner`, spanned by `across` and `down` in pixels, lays the texels from
/// `from` to `to` (fractions of the texture) one to a pixel with their centres on the pixels'.
bool FallsOnTexels(SDL_Texture* texture, Vec2 corner, Vec2 across, Vec2 down, Vec2 from, Vec2 to)
{
    // Far below what the driver's filtering can tell from a texel's centre.
    constexpr float Slack = 1.f / 512;
    const auto isWhole = [](float value) { return std::abs(value - std::round(value)) <= Slack; };
    // Past this test only `across.x` and `down.y` can differ from zero, so the comparison below
    // needs no other parts.
    if (across.y != 0 || down.x != 0)
        return false;
    int width = 0, height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0)
        return false;
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 start = from * size;
    const Vec2 texels = (to - from) * size;
    // With whole starts and equal lengths, the far edges match too. Lengths are compared without
    // sign, so a mirrored picture passes: 64 texels over -64 pixels do, over 65 they do not.
    return isWhole(corner.x) && isWhole(corner.y) && isWhole(start.x) && isWhole(start.y) &&
        std::abs(std::abs(across.x) - std::abs(texels.x)) <= Slack &&
        std::abs(std::abs(down.y) - std::abs(texels.y)) <= Slack;
}

} // namespace

// `clips` is worked out from `transforms`, so it must stay declared after it in the class.
Painter::Painter(Renderer& renderer)
    : renderer(renderer),
      transforms{Affine::From({}, 0, {renderer.PixelScale(), renderer.PixelScale()})}, alphas{1},
      clips{transforms.back().BoundsOf({0, 0, CanvasSize::Width, CanvasSize::Height})}
{
}

void Painter::PushTransform(const Affine& local)
{
    transforms.push_back(transforms.back() * local);
}

void Painter::PushTransformOnPixels(const Affine& local)
{
    Affine combined = transforms.back() * local;
    // Under a turn or skew, whole-pixel origins would not line texels up with pixels, so the
    // origin is left as it is.
    if (combined.xAxis.y == 0 && combined.yAxis.x == 0)
        combined.origin = {std::round(combined.origin.x), std::round(combined.origin.y)};
    transforms.push_back(combined);
}

void Painter::PopTransform()
{
    transforms.pop_back();
}

void Painter::PushAlpha(float alpha)
{
    alphas.push_back(alphas.back() * Clamp01(alpha));
}

void Painter::PopAlpha()
{
    alphas.pop_back();
}

void Painter::PushClip(const Rect& area)
{
    // Intersecting means that a nested clip can narrow the outer one but never widen it.
    clips.push_back(clips.back().Intersection(transforms.back().BoundsOf(area)));
    renderer.SetClip(clips.back());
}

void Painter::PopClip()
{
    clips.pop_back();
    renderer.SetClip(clips.back());
}

void Painter::BeginField(float scale, float shownBottom)
{
    const Rect shown{0, 0, CanvasSize::Width, std::clamp(shownBottom, 0.f, CanvasSize::Height)};
    // Both branches push one transform and one clip, so `EndField` can pop without knowing which
    // was taken.
    if (renderer.BeginField(scale, shown.h)) {
        // The inverse takes window pixels back to canvas units before the field's scale applies.
        // At 2 window pixels to a unit and `scale` 1.5, a point at pixel 200 goes to 100, then to
        // 150.
        const Affine toField = Affine::From({}, 0, {scale, scale});
        // The first transform takes the canvas to the window's pixels.
        transforms.push_back(toField * transforms.front().Inverse() * transforms.back());
        // Starts afresh instead of narrowing the clip below, which is in the window's pixels.
        clips.push_back(toField.BoundsOf(shown));
    } else {
        transforms.push_back(transforms.back());
        clips.push_back(clips.back().Intersection(transforms.front().BoundsOf(shown)));
    }
    renderer.SetClip(clips.back());
}

bool Painter::EnlargesField(float scale) const
{
    return !renderer.IsInField() && renderer.PixelScale() > scale;
}

void Painter::EndField(std::span<const Rect> hidden)
{
    // Comes before `PopClip`, so that the outer clip is set again after the renderer has ended the
    // field.
    renderer.EndField(hidden);
    transforms.pop_back();
    PopClip();
}

void Painter::BeginKeeping()
{
    if (!renderer.IsInField())
        renderer.Panels().Begin(clips.back());
}

void Painter::EndKeeping()
{
    renderer.Panels().End();
}

void Painter::BeginPanel(const void* id)
{
    renderer.Panels().BeginPanel(id);
}

void Painter::EndPanel()
{
    renderer.Panels().EndPanel();
}

bool Painter::IsVisible(const Rect& area) const
{
    const Rect pixels = transforms.back().BoundsOf(area);
    // An infinite or NaN coordinate makes the sum so as well, so one test covers both.
    return alphas.back() > 0 && std::isfinite(pixels.x + pixels.y) && clips.back().Overlaps(pixels);
}

float Painter::Detail() const
{
    const float zoom = transforms.back().MaxScale() / renderer.PixelScale();
    // Enlarged art steps up by factors of the square root of two, rounded up so that the raster is
    // not too small: a zoom of 1.3 gives about 1.41, and so does 1.4.
    if (zoom > 1.15f)
        return renderer.PixelScale() * std::exp2(std::ceil(std::log2(zoom) * 2) / 2);
    // From here down a raster serves a range of zooms: 1.1 and 0.8 share full detail, 0.5 takes
    // half and 0.3 a quarter.
    return renderer.PixelScale() * (zoom > 0.7f ? 1 : zoom > 0.35f ? 0.5f : 0.25f);
}

Color Painter::Premultiplied(Color color, bool additive) const
{
    const float alpha = Clamp01(color.a) * alphas.back();
    // With premultiplied colours, zero alpha hides nothing beneath, so the colour is purely added.
    return {color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha};
}

bool Painter::IsWhite(const AtlasImage& image) const
{
    const AtlasImage& white = renderer.Images().White();
    return image.texture == white.texture && image.uv == white.uv;
}

void Painter::NoteMissing(const Rect& area, float alpha)
{
    // Only the part inside the clip counts, weighted by opacity: 100 by 50 visible pixels at 0.5
    // add 2500.
    const Rect pixels = clips.back().Intersection(transforms.back().BoundsOf(area));
    if (!pixels.IsEmpty())
        renderer.AddMissingPixels(pixels.w * pixels.h * alpha);
}

void Painter::Blit(
    const AtlasImage& image, const Rect& area, const Rect& source, Color top, Color bottom)
{
    if (!image.texture)
        return;
    const Affine& transform = transforms.back();
    const Vec2 corner = transform.Apply(area.Min());
    const Vec2 across = transform.xAxis * area.w;
    const Vec2 down = transform.yAxis * area.h;
    // `source` may run backward to mirror the picture: x 1 with width -1 puts `from` at the
    // image's right edge and `to` at its left.
    const Vec2 from = image.uv.Min() + source.Min() * image.uv.Size();
    const Vec2 to = from + source.Size() * image.uv.Size();
    const auto upper = Vertex::Rgba::From(top);
    const auto lower = top == bottom ? upper : Vertex::Rgba::From(bottom);
    // Blending opaque art changes nothing but the cost; only a large picture, such as the ground,
    // is worth the draw call that a change of blending takes.
    const float pixels = std::abs(across.x * down.y - across.y * down.x);
    // Both ends of the gradient must be opaque too. A 200 by 200 pixel quad, 40000 in area, is
    // still blended; 300 by 300 is past the limit of 65536.
    const bool blended =
        !image.opaque || upper.a < 255 || lower.a < 255 || pixels < LeastUnblendedPixels;

    // The white square reads white wherever it is read.
    const bool isExact =
        IsWhite(image) || FallsOnTexels(image.texture, corner, across, down, from, to);

    const Sampling sampling = isExact ? ExactSampling(pixels) : Sampling::Smooth;
    // Only the picture's ink, when the whole of it is laid in one colour.
    const bool isWhole = std::min(source.x, source.Right()) == 0 &&
        std::max(source.x, source.Right()) == 1 && std::min(source.y, source.Bottom()) == 0 &&
        std::max(source.y, source.Bottom()) == 1;
    // The cover describes the whole picture, and `vertex` gives every point the colour `upper`, so
    // a part or a gradient takes the plain quad below.
    if (image.cover && isWhole && top == bottom) {
        const InkCover& cover = *image.cover;
        // A point at `inPicture`, in fractions of the picture, and where it is laid.
        const auto vertex = [&](Vec2 inPicture) {
            // Undoes `source`, mirroring included: with x 1 and width -1, a point at 0.25 is laid
            // at 0.75 of the area.
            const Vec2 inArea{
                (inPicture.x - source.x) / source.w, (inPicture.y - source.y) / source.h};
            return Vertex{corner + across * inArea.x + down * inArea.y, upper,
                image.uv.Min() + inPicture * image.uv.Size()};
        };
        if (across.y == 0 && down.x == 0) {
            Vertex* vertices = renderer.AddVertices(
                image.texture, 4 * static_cast<int>(cover.pieces.size()), blended, sampling);
            for (const InkCover::Piece& piece : cover.pieces) {
                *vertices++ = vertex(piece.min);
                *vertices++ = vertex({piece.max.x, piece.min.y});
                *vertices++ = vertex(piece.max);
                *vertices++ = vertex({piece.min.x, piece.max.y});
            }
            for (int i = 0; i < 4 * static_cast<int>(cover.pieces.size()); i += 4)
                renderer.AddQuad(i, i + 1, i + 2, i + 3);
            return;
        }
        Vertex* vertices = renderer.AddVertices(
            image.texture, static_cast<int>(cover.points.size()), blended, sampling);
        for (const Vec2 point : cover.points)
            *vertices++ = vertex(point);
        // The indices count from the first vertex just added, so the points must be added in the
        // cover's own order.
        for (std::size_t i = 0; i + 2 < cover.triangles.size(); i += 3)
            renderer.AddTriangle(
                cover.triangles[i], cover.triangles[i + 1], cover.triangles[i + 2]);
        return;
    }

    Vertex* vertices = renderer.AddVertices(image.texture, 4, blended, sampling);
    vertices[0] = {corner, upper, from};
    vertices[1] = {corner + across, upper, {to.x, from.y}};
    // The lower pair takes the second colour, which makes the vertical gradient.
    vertices[2] = {corner + across + down, lower, to};
    vertices[3] = {corner + down, lower, {from.x, to.y}};
    renderer.AddQuad(0, 1, 2, 3);
}

void Painter::DrawFan(
    const AtlasImage& image, const Rect& area, std::span<const Vec2> points, Color color)
{
    if (!image.texture)
        return;
    const int count = static_cast<int>(points.size());
    Vertex* vertex = renderer.AddVertices(
        image.texture, count, true, IsWhite(image) ? Sampling::Either : Sampling::Smooth);
    for (const Vec2 point : points) {
        // `points` and `area` are in the same local units, and `area` needs a width and height
        // other than zero.
        const Vec2 fraction{(point.x - area.x) / area.w, (point.y - area.y) / area.h};
        *vertex++ = {transforms.back().Apply(point), Vertex::Rgba::From(color),
            image.uv.Min() + fraction * image.uv.Size()};
    }
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give none. The
    // outline must be wholly in view from its first point, or triangles would spill outside it.
    for (int i = 2; i < count; ++i)
        renderer.AddTriangle(0, i - 1, i);
}
