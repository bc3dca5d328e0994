#include "engine/graphics/ImageCache.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace {

constexpr float SmallestPixelSize = 4;
constexpr float LargestPixelSize = 400;
constexpr float WidestOutline = 64;

/// The colour of a vertical gradient at `y`, in font sizes below the baseline.
Color GradientAt(Color top, Color bottom, float y)
{
    return Lerp(top, bottom, Clamp01(1 + y / Fonts::CapHeight));
}

float PixelSizeOf(float fontSize, float detail)
{
    return std::clamp(std::round(fontSize * detail), SmallestPixelSize, LargestPixelSize);
}

/// The width of the outline pass's letters; 0, the plain letters, without an outline.
std::uint8_t OutlinePixels(const TextPaint& paint, float fontSize, float pixelSize)
{
    if (paint.outlineWidth <= 0)
        return 0;
    const float width = std::round(paint.outlineWidth * pixelSize / fontSize);
    return static_cast<std::uint8_t>(std::clamp(width, 1.f, WidestOutline));
}

} // namespace

// A text is drawn whole or not at all: a word with a letter missing reads as another word. Until
// every letter has been made at some size, the text waits, and the display holds the frame before.
void Painter::DrawText(const TextLayout& text, Vec2 topLeft, const TextPaint& paint)
{
    if (text.glyphs.empty() || paint.color.a <= 0)
        return;
    const Vec2 first = topLeft + text.glyphs.front().position;
    const Rect around{first.x - text.size.x, first.y, 2 * text.size.x, text.size.y};
    if (!IsVisible(around.Expanded(text.fontSize + paint.outlineWidth)))
        return;

    const float pixelSize = PixelSizeOf(text.fontSize, Detail());
    const auto isComing = [&](std::uint8_t outline) {
        ImageCache& images = renderer.Images();
        ImageKey key{.outline = outline};
        bool coming = false;
        // Every letter is asked for, so that all of them are made in the same wait.
        for (const PlacedGlyph& glyph : text.glyphs) {
            key.code = glyph.code;
            coming = (!images.Find(key, pixelSize) && images.IsPending(key)) || coming;
        }
        return coming;
    };
    const bool hasOutline = paint.shadowDrop > 0 || paint.outlineWidth > 0;
    const bool lettersComing = isComing(0);
    if ((hasOutline && isComing(OutlinePixels(paint, text.fontSize, pixelSize))) || lettersComing) {
        renderer.AddWithheldText();
        return;
    }

    if (paint.shadowDrop > 0)
        DrawGlyphs(text, topLeft + Vec2{0, paint.shadowDrop}, paint, true);
    if (paint.outlineWidth > 0)
        DrawGlyphs(text, topLeft, paint, true);
    DrawGlyphs(text, topLeft, paint, false);
}

void Painter::DrawGlyphs(const TextLayout& text, Vec2 topLeft, const TextPaint& paint, bool outline)
{
    const float detail = Detail();
    const float pixelSize = PixelSizeOf(text.fontSize, detail);
    ImageKey key;
    if (outline)
        key.outline = OutlinePixels(paint, text.fontSize, pixelSize);

    // Upright text at rest is sharpest when each of its pixels falls on one of the screen's.
    const Affine transform = transforms.back();
    const bool snaps = std::abs(transform.xAxis.x - detail) < 1e-3f &&
        std::abs(transform.yAxis.y - detail) < 1e-3f && pixelSize < LargestPixelSize;
    const float size = snaps ? pixelSize / detail : text.fontSize;

    for (const PlacedGlyph& glyph : text.glyphs) {
        key.code = glyph.code;
        const auto image = renderer.Images().Find(key, pixelSize);
        if (!image)
            continue;
        Vec2 pen = topLeft + glyph.position;
        if (snaps) {
            const Vec2 pixel = transform.Apply(pen);
            pen += (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / detail;
        }

        const Color opacity = Color::White.WithAlpha(paint.color.a);
        Color top = outline ? paint.outlineColor * opacity
            : glyph.color   ? *glyph.color * opacity
                            : paint.color;
        Color bottom = top;
        if (!outline && !glyph.color && paint.bottomColor) {
            const Color end = paint.bottomColor->WithAlpha(paint.color.a);
            top = GradientAt(paint.color, end, image->area.y);
            bottom = GradientAt(paint.color, end, image->area.Bottom());
        }
        const Rect area =
            Rect::FromCorners(pen + image->area.Min() * size, pen + image->area.Max() * size);
        Blit(*image, area, {0, 0, 1, 1}, Premultiplied(top), Premultiplied(bottom));
    }
}
