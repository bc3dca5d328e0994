/*
 * Draws sprites and animated figures by choosing a raster scale, finding pictures in the
 * renderer's image cache and blitting them under the painter's current transform. Most sprite
 * calls build `Layers`, a tinted picture with an optional flash, and hand it to one `Blit` that
 * draws both. Nine-slices, tiles and partly filled pictures differ in how they cut the area and
 * the source. The cache may have no picture to give, and a figure lacking one of its parts is then
 * left out as a whole. The `Prepare` calls repeat the scale choices of the drawing calls, so the
 * two must change together.
 */
#include "engine/animation/FigureModel.h"
#include "engine/animation/FigurePlayer.h"
#include "engine/graphics/FillShape.h"
#include "engine/graphics/ImageCache.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/PosePicture.h"
#include "engine/graphics/Renderer.h"

namespace {

// Source rectangles are in fractions of the picture, not in pixels.
constexpr Rect Whole{0, 0, 1, 1};

/// The scale to rasterise at, from a few fixed steps. Small pictures get somewhat more pixels
/// than they cover, which keeps them crisp between pixels and when turned.
float RasterScale(const SpriteInfo& sprite, float shownScale)
{
    constexpr float SmallSide = 300;
    constexpr float ShortestSide = 12;
    constexpr float LongestSide = 3072;
    const float side = std::max(sprite.viewBox.w, sprite.viewBox.h);
    // Raises the scale so that the longer side gets at least 12 pixels, however small the picture
    // is shown.
    const float scale = std::max(shownScale, ShortestSide / side);
    const float step = std::log2(scale);
    // Rounding in powers of two lets a slow zoom reuse one raster over a range of scales. Small
    // pictures go up in half steps with a margin: side 100 at scale 1 gives ceil(0.4) / 2 = 0.5,
    // so 1.41. Larger ones go in quarter steps and may fall about 2% short: side 400 at scale 1
    // gives ceil(-0.1) / 4 = 0, so exactly 1.
    const float stepped = std::exp2(
        side * scale < SmallSide ? std::ceil(step * 2 + 0.4f) / 2 : std::ceil(step * 4 - 0.1f) / 4);
    // The cap comes last, so the longest side holds even after rounding up.
    return std::min(stepped, LongestSide / side);
}

/// The longest side, in pixels, of a figure drawn as one picture of its pose: more than the
/// fortress's heroes and the enemies in battle take, less than a hero shown large.
constexpr float LargestWholePose = 256;

// The flash is added as light, so a black one would change nothing and is not worth a second
// picture.
bool Flashes(const SpriteStyle& style)
{
    return style.flash.a > 0 && style.flash.r + style.flash.g + style.flash.b > 0;
}

/// One of a nine-slice's three spans along an axis.
struct Span {
    float start = 0;
    float length = 0;
    float sourceStart = 0; ///< in fractions of the picture
    float sourceLength = 0;
};

/// The three spans from `start`, cut down to the range from `shownStart` to `shownEnd`.
std::array<Span, 3> SliceAxis(float start, float length, float natural, float before, float after,
    float borderScale, float shownStart, float shownEnd)
{
    // The outer spans keep their border widths and the middle takes the rest. With length 100,
    // natural 30 and borders of 10, the edges are 0, 10, 90, 100 and the source edges 0, 1/3, 2/3,
    // 1. Without borders only the middle span has a length, and it holds the whole picture.
    const float edges[] = {
        start, start + before * borderScale, start + length - after * borderScale, start + length};
    const float sourceEdges[] = {0, before / natural, 1 - after / natural, 1};
    std::array<Span, 3> spans;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const float from = std::max(edges[i], shownStart);
        const float to = std::min(edges[i + 1], shownEnd);
        // A span outside the shown range stays at length zero, which the caller skips. This also
        // keeps a span of no width from reaching the division below.
        if (to <= from)
            continue;
        const float rate = (sourceEdges[i + 1] - sourceEdges[i]) / (edges[i + 1] - edges[i]);
        // The source is cut in proportion, so cropping uncovers the picture rather than squeezing
        // it. In the example above, a range shown from 0 to 50 leaves 10 to 50 of the middle span,
        // which takes the source from 1/3 to 1/2.
        spans[i] = {from, to - from, sourceEdges[i] + (from - edges[i]) * rate, (to - from) * rate};
    }
    return spans;
}

} // namespace

// What one sprite needs for drawing, with colours already premultiplied. `light` counts only where
// `flash` is set; a default value has no picture and a clear tint.
struct Painter::Layers {
    std::optional<AtlasImage> picture;
    Color tint = Color::Clear;
    std::optional<AtlasImage> flash;
    Color light;
};

// Takes the key by value, because its look is changed between the two searches. `scale` is in
// pixels per viewBox unit before `Detail()` is applied.
Painter::Layers Painter::LayersOf(ImageKey key, float scale, const SpriteStyle& style)
{
    const float rasterScale = RasterScale(*key.sprite, scale * Detail());
    Layers layers{.tint = Premultiplied(style.tint, style.additive)};
    key.look = style.grey ? ImageKey::Look::Grey : ImageKey::Look::Plain;
    layers.picture = renderer.Images().Find(key, rasterScale);
    if (Flashes(style)) {
        key.look = ImageKey::Look::Inverted;
        layers.flash = renderer.Images().Find(key, rasterScale);
        // The flash fades along with the sprite: a flash alpha of 0.5 under a tint alpha of 0.4
        // gives 0.2.
        layers.light = Premultiplied(style.flash.WithAlpha(style.flash.a * style.tint.a), true);
    }
    return layers;
}

// Picks the scale for a picture stretched over `area`, and gives empty layers when there is
// nothing to see.
Painter::Layers Painter::LayersOver(Sprite sprite, const Rect& area, const SpriteStyle& style)
{
    if (!sprite || area.IsEmpty() || !IsVisible(area))
        return {};
    renderer.SetSource(sprite.Id());
    // A picture drawn out into a beam needs no more detail than its width calls for.
    const Rect& box = sprite.Info().viewBox;
    // The larger ratio sets the scale, but at most twice the smaller. A 10 by 10 box drawn over
    // 100 by 10 has ratios 10 and 1, so it is rastered for 2 rather than 10.
    const auto [least, most] = std::minmax({area.w / box.w, area.h / box.h});
    return LayersOf({&sprite.Info()}, std::min(most, 2 * least), style);
}

void Painter::Blit(const Layers& layers, const Rect& area, const Rect& source, bool flipX)
{
    if (!layers.picture) {
        NoteMissing(area, layers.tint.a);
        return;
    }
    // A negative width reads the source from right to left: x 0.25 with width 0.5 becomes x 0.75
    // with width -0.5.
    const Rect from = flipX ? Rect{1 - source.x, source.y, -source.w, source.h} : source;
    Blit(*layers.picture, area, from, layers.tint, layers.tint);
    // The flash goes on top of the picture it brightens. If its picture is not found, the sprite
    // is still drawn without it.
    if (layers.flash)
        Blit(*layers.flash, area, from, layers.light, layers.light);
}

// Asks for the raster ahead of drawing. Gives true when there is nothing to ask for: no sprite, an
// empty box or no shown size.
bool Painter::PrepareSprite(Sprite sprite, std::optional<Vec2> size)
{
    if (!sprite)
        return true;
    // At the scale that `LayersOver` picks for it.
    const Rect& box = sprite.Info().viewBox;
    const Vec2 shown = size.value_or(sprite.Size());
    if (box.IsEmpty() || shown.x <= 0 || shown.y <= 0)
        return true;
    const auto [least, most] = std::minmax({shown.x / box.w, shown.y / box.h});
    return renderer.Images().Prepare(
        {&sprite.Info()}, RasterScale(sprite.Info(), std::min(most, 2 * least) * Detail()));
}

bool Painter::PrepareFigure(const FigurePlayer& player, float scale)
{
    const FigureModel* figure = player.GetFigure();
    // Written as a negation so that a scale that is not a number is turned away too.
    if (!figure || !(scale > 0))
        return true;
    // At the scale that `DrawFigure` picks for its parts.
    const SpriteInfo& drawing = figure->Picture().Info();
    const float rasterScale = RasterScale(drawing, scale * drawing.scale * Detail());
    bool isAsked = true;
    for (const FigureModel::Part& part : figure->Parts()) {
        // `&=` does not stop at the first false, so each part is asked for in the same call.
        // Markers have no picture.
        if (!part.isMarker)
            isAsked &= renderer.Images().Prepare({&drawing, &part.id}, rasterScale);
    }
    return isAsked;
}

void Painter::DrawSprite(Sprite sprite, const Rect& area, const SpriteStyle& style)
{
    Blit(LayersOver(sprite, area, style), area, Whole, style.flipX);
}

void Painter::DrawSurround(Sprite sprite, const SpriteStyle& style)
{
    // Paired with `EndSurround` below, which is why an empty window or sprite skips the block
    // instead of returning.
    const Rect window = renderer.BeginSurround();
    if (!window.IsEmpty() && sprite && sprite.Size().x > 0 && sprite.Size().y > 0) {
        const Vec2 natural = sprite.Size();
        // The larger ratio covers the window and lets the rest hang over. A 1000 by 1000 picture
        // in a 1920 by 1080 window is scaled by 1.92 and starts at y = -420.
        const float scale = std::max(window.w / natural.x, window.h / natural.y);
        const Vec2 size = natural * scale;
        const Rect cover{(window.w - size.x) / 2, (window.h - size.y) / 2, size.x, size.y};
        // Dimmed and beside the game, it may be soft: a small picture is far cheaper to spread.
        constexpr float rasterShare = 0.25f;
        // In the window's pixels for now, and only beside the canvas, which hides the rest.
        const Rect canvas = renderer.CanvasArea();
        const Rect bands[] = {{0, 0, canvas.x, window.h},
            {canvas.Right(), 0, window.w - canvas.Right(), window.h}, {0, 0, window.w, canvas.y},
            {0, canvas.Bottom(), window.w, window.h - canvas.Bottom()}};
        renderer.SetSource(sprite.Id());
        // An identity transform makes the coordinates below window pixels. It has to be in place
        // while the bands are drawn and is taken off afterwards.
        transforms.push_back(Affine{});
        for (const Rect& band : bands) {
            // Bands thinner than a pixel are skipped, as on the sides where the canvas reaches the
            // window's edge.
            if (band.w < 1 || band.h < 1)
                continue;
            // The clip is given both to the painter's own stack and to the renderer. Each band
            // draws the same full cover, so the picture runs on from band to band.
            clips.push_back(band);
            renderer.SetClip(band);
            Blit(LayersOf({&sprite.Info()}, rasterShare * cover.w / sprite.Info().viewBox.w, style),
                cover, Whole, false);
            clips.pop_back();
        }
        transforms.pop_back();
    }
    renderer.EndSurround();
}

void Painter::DrawSpriteFitted(Sprite sprite, const Rect& area, const SpriteStyle& style)
{
    if (!sprite)
        return;
    // The smaller ratio keeps the whole sprite inside and its proportions intact: 200 by 100 in a
    // 100 by 100 area becomes 100 by 50, centred.
    const float scale = std::min(area.w / sprite.Size().x, area.h / sprite.Size().y);
    DrawSprite(sprite, Rect::FromCenter(area.Center(), sprite.Size() * scale), style);
}

void Painter::DrawSliced(Sprite sprite, const Rect& area, const SpriteStyle& style)
{
    DrawSlices(sprite, area, area, style);
}

// `area` decides where the slices lie and `shown` how much of them is drawn, so a bar filling up
// uncovers a fixed layout instead of stretching.
void Painter::DrawSlices(
    Sprite sprite, const Rect& area, const Rect& shown, const SpriteStyle& style)
{
    if (!sprite || area.IsEmpty() || !IsVisible(shown))
        return;
    SpriteSlice slice = sprite.Slice();
    // `Blit` mirrors each slice's source, so the first column shows the picture's right border and
    // needs its width. With a left border of 10 and a right one of 30, the first column becomes 30
    // wide.
    if (style.flipX)
        std::swap(slice.left, slice.right);
    // Borders shrink when the area is too small for them: left and right of 20 each in a width of
    // 20 are halved. One factor serves both axes, so corners keep their shape.
    const float borderScale = std::min({1.f, area.w / std::max(1.f, slice.left + slice.right),
        area.h / std::max(1.f, slice.top + slice.bottom)});
    renderer.SetSource(sprite.Id());
    // Borders are drawn at the sprite's own size or less, so the sprite's own scale is enough for
    // them. Without borders the picture is simply stretched and needs the scale for its area.
    const Layers layers = slice.IsSet() ? LayersOf({&sprite.Info()}, sprite.Info().scale, style)
                                        : LayersOver(sprite, area, style);
    const auto columns = SliceAxis(area.x, area.w, sprite.Size().x, slice.left, slice.right,
        borderScale, shown.x, shown.Right());
    const auto rows = SliceAxis(area.y, area.h, sprite.Size().y, slice.top, slice.bottom,
        borderScale, shown.y, shown.Bottom());
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            if (row.length <= 0 || column.length <= 0)
                continue;
            Blit(layers, {column.start, row.start, column.length, row.length},
                {column.sourceStart, row.sourceStart, column.sourceLength, row.sourceLength},
                style.flipX);
        }
    }
}

void Painter::DrawTiled(Sprite sprite, const Rect& area, const SpriteStyle& style)
{
    if (!sprite || !IsVisible(area))
        return;
    renderer.SetSource(sprite.Id());
    const Layers layers = LayersOf({&sprite.Info()}, sprite.Info().scale, style);
    const Vec2 size = sprite.Size();
    for (Vec2 corner = area.Min(); corner.y < area.Bottom(); corner.y += size.y) {
        for (corner.x = area.x; corner.x < area.Right(); corner.x += size.x) {
            // Tiles start at the top left, and the last ones are cut off. With tiles 100 wide in
            // an area of 250, the third is 50 wide and takes half of the source.
            const Rect tile = area.Intersection({corner.x, corner.y, size.x, size.y});
            if (IsVisible(tile))
                Blit(layers, tile, {0, 0, tile.w / size.x, tile.h / size.y}, style.flipX);
        }
    }
}

void Painter::DrawFilled(
    Sprite sprite, const Rect& area, FillMode mode, float amount, const SpriteStyle& style)
{
    if (!(amount > 0))
        return;
    // Straight fills crop the nine-slice layout. Radial ones draw a fan from the stretched
    // picture, using only the picture and its tint.
    if (!FillShape::IsRadial(mode)) {
        DrawSlices(sprite, area, FillShape::Straight(area, mode, amount), style);
        return;
    }
    if (const Layers layers = LayersOver(sprite, area, style); layers.picture)
        DrawFan(*layers.picture, area, FillShape::Radial(area, 0, mode, amount), layers.tint);
}

void Painter::DrawStrip(
    Sprite sprite, std::span<const Vec2> points, std::span<const Color> colors, bool additive)
{
    // Each pair of points is the two sides of the strip at one place and shares one colour. Points
    // or colours without a counterpart are dropped: 7 points and 5 colours make 3 pairs.
    const int pairs = static_cast<int>(std::min(points.size() / 2, colors.size()));
    const std::optional<AtlasImage> image = sprite
        ? LayersOf({&sprite.Info()}, sprite.Info().scale, {}).picture
        : renderer.Images().White();
    // One pair spans no quad, and the fraction along the strip divides by `pairs - 1`.
    if (pairs < 2 || !image || !image->texture)
        return;
    renderer.SetSource(sprite ? std::string_view(sprite.Id()) : "strips");

    Vertex* vertices = renderer.AddVertices(
        image->texture, 2 * pairs, true, IsWhite(*image) ? Sampling::Either : Sampling::Smooth);
    for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(pairs); ++i) {
        const std::size_t pair = i / 2;
        // Along the strip the picture runs from 0 to 1, and across it from the even point to the
        // odd one. Three pairs lie at 0, 0.5 and 1, however far apart they are.
        const Vec2 fraction{
            static_cast<float>(pair) / static_cast<float>(pairs - 1), static_cast<float>(i % 2)};
        vertices[i] = {transforms.back().Apply(points[i]),
            Vertex::Rgba::From(Premultiplied(colors[pair], additive)),
            image->uv.Min() + fraction * image->uv.Size()};
    }
    for (int i = 0; i < 2 * (pairs - 1); i += 2)
        renderer.AddQuad(i, i + 2, i + 3, i + 1);
}

void Painter::DrawFigure(
    const FigurePlayer& player, Vec2 feet, float scale, const SpriteStyle& style)
{
    const FigureModel* figure = player.GetFigure();
    if (!figure || !(scale > 0))
        return;
    const SpriteInfo& drawing = figure->Picture().Info();
    const float size = scale * drawing.scale;
    // Mirroring is done here by a negative x scale, so the blits below leave the source unflipped.
    const Affine placement = Affine::From(feet, 0, {style.flipX ? -size : size, size});
    // A pose may reach well outside the drawing.
    if (!IsVisible(placement.BoundsOf(drawing.viewBox.Expanded(drawing.viewBox.h / 2))))
        return;
    if (DrawWholePose(player, placement, size, style))
        return;

    std::vector<Layers> layers;
    layers.reserve(figure->Parts().size());
    bool isComplete = true;
    for (const FigureModel::Part& part : figure->Parts()) {
        // Shadows keep the tint and the grey but take no flash and no additive light.
        const SpriteStyle shadowStyle{.tint = style.tint, .grey = style.grey};
        layers.push_back(part.isMarker
                ? Layers{}
                : LayersOf({&drawing, &part.id}, size, part.isShadow ? shadowStyle : style));
        // All pictures are gathered before any is drawn, so that no figure appears with a limb
        // missing. Markers do not count as missing.
        isComplete &= part.isMarker || layers.back().picture;
    }
    if (!isComplete) {
        NoteMissing(placement.BoundsOf(drawing.viewBox), Premultiplied(style.tint).a);
        return;
    }

    // Fills the shared `pose` buffer with one entry for each part, in the order of `Parts()`, so
    // index i fits both lists.
    player.Pose(pose);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Layers& part = layers[i];
        if (!part.picture || pose[i].alpha <= 0)
            continue;
        // The colours are premultiplied, so fading a part moves all four channels towards clear
        // and not the alpha alone.
        part.tint = Lerp(Color::Clear, part.tint, pose[i].alpha);
        part.light = Lerp(Color::Clear, part.light, pose[i].alpha);
        PushTransform(placement * pose[i].transform);
        renderer.SetSource(figure->Parts()[i].isShadow ? "figures' shadows" : "figures");
        // The picture's own area is in the drawing's units, so the pushed transform alone puts the
        // part in place.
        Blit(*part.picture, part.picture->area, Whole, part.tint, part.tint);
        if (part.flash) {
            renderer.SetSource("figures' flashes");
            Blit(*part.flash, part.flash->area, Whole, part.light, part.light);
        }
        PopTransform();
    }
}

// Draws the figure from one flattened picture. False means nothing was drawn and the caller must
// go part by part.
bool Painter::DrawWholePose(
    const FigurePlayer& player, const Affine& placement, float size, const SpriteStyle& style)
{
    // A flash spares the shadows, and additive parts add up where they overlap; one flattened
    // picture can do neither.
    if (Flashes(style) || style.additive)
        return false;
    const SpriteInfo& drawing = player.GetFigure()->Picture().Info();
    const float rasterScale = RasterScale(drawing, size * Detail());
    // Measures the raster, not the shown size. A drawing of side 400 shown at 0.4 is rastered at
    // 0.5, so 200 pixels, and qualifies; at 0.45 it is rastered at 0.71, so 283, and does not.
    if (std::max(drawing.viewBox.w, drawing.viewBox.h) * rasterScale > LargestWholePose)
        return false;
    // The time is reduced to a step, so moments within one step, and figures in the same clip and
    // look, share a picture.
    const ImageKey key{.sprite = &drawing,
        .figure = player.GetFigure(),
        .clip = player.Clip(),
        .poseStep = PosePicture::StepOf(player.Time()),
        .look = style.grey ? ImageKey::Look::Grey : ImageKey::Look::Plain};
    const std::optional<AtlasImage> image = renderer.Images().Find(key, rasterScale);
    if (!image)
        return false;
    PushTransform(placement);
    renderer.SetSource("figures' whole poses");
    const Color tint = Premultiplied(style.tint);
    Blit(*image, image->area, Whole, tint, tint);
    PopTransform();
    return true;
}
