#include "engine/graphics/ImageCache.h"
#include "engine/graphics/LetterRun.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace {

constexpr float SmallestPixelSize = 4;
constexpr float LargestPixelSize = 400;
constexpr float WidestOutline = 64;

using LetterRun::GradientAt;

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

/// The images of the letters of the text being drawn, found before any of them is drawn: the
/// plain ones and, where they differ, the outlined ones.
struct FoundLetters {
    std::vector<std::optional<AtlasImage>> plain;
    std::vector<std::optional<AtlasImage>> outlined;
    bool hasOutlined = false;
};

FoundLetters& Found()
{
    thread_local FoundLetters found;
    return found;
}

/// False while one of them is still being made. Every letter is asked for, so that all of them
/// are made in the same wait.
bool FindAll(ImageCache& images, const TextLayout& text, float pixelSize, std::uint8_t outline,
    std::vector<std::optional<AtlasImage>>& found)
{
    found.clear();
    ImageKey key{.outline = outline};
    bool whole = true;
    for (const PlacedGlyph& glyph : text.glyphs) {
        key.code = glyph.DrawnCode();
        found.push_back(images.Find(key, pixelSize));
        whole = whole && (found.back() || !images.IsPending(key));
    }
    return whole;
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
    const std::uint8_t outline = OutlinePixels(paint, text.fontSize, pixelSize);
    FoundLetters& found = Found();
    found.hasOutlined = outline > 0;
    const bool plainWhole = FindAll(renderer.Images(), text, pixelSize, 0, found.plain);
    const bool outlinedWhole =
        !found.hasOutlined || FindAll(renderer.Images(), text, pixelSize, outline, found.outlined);
    if (!plainWhole || !outlinedWhole) {
        renderer.AddWithheldText();
        return;
    }

    if (paint.shadowDrop > 0) {
        renderer.SetSource("letters' shadows");
        DrawGlyphs(text, topLeft + Vec2{0, paint.shadowDrop}, paint, true, paint.asOnePicture);
    }
    // An outlined line drawn as one picture has its outline under its letters in that picture,
    // so that it covers what was drawn before it as a whole, and each number over the last. It is
    // laid so too where it is scaled a little, as the letters would be, from its size at rest: the
    // end of a number's slam, or a camera's zoom. Letter by letter it would take two layers.
    bool wholeLine = paint.asOnePicture && SnapsToPixels(pixelSize);
    const bool nearRest = Detail() == renderer.PixelScale();
    if (paint.asOnePicture && found.hasOutlined && pixelSize < LargestPixelSize &&
        (wholeLine || nearRest)) {
        renderer.SetSource("outlined letters");
        if (DrawLetterRun(text, topLeft, paint, {.outline = outline}, pixelSize, true))
            return;
        // Until it is made, both are drawn letter by letter, so the pictures of the outline or
        // the letters alone are never made for it.
        wholeLine = false;
    }
    if (found.hasOutlined) {
        renderer.SetSource("letters' outlines");
        DrawGlyphs(text, topLeft, paint, true, wholeLine);
    }
    renderer.SetSource("letters");
    DrawGlyphs(text, topLeft, paint, false, wholeLine);
}

bool Painter::SnapsToPixels(float pixelSize) const
{
    const float detail = Detail();
    const Affine& transform = transforms.back();
    return std::abs(transform.xAxis.x - detail) < 1e-3f &&
        std::abs(transform.yAxis.y - detail) < 1e-3f && pixelSize < LargestPixelSize;
}

/// Draws the images that `DrawText` has found for the pass.
void Painter::DrawGlyphs(
    const TextLayout& text, Vec2 topLeft, const TextPaint& paint, bool outline, bool wholeLine)
{
    const float detail = Detail();
    const float pixelSize = PixelSizeOf(text.fontSize, detail);
    const FoundLetters& found = Found();
    const bool outlined = outline && found.hasOutlined;
    const auto& images = outlined ? found.outlined : found.plain;
    const ImageKey key{
        .outline = outlined ? OutlinePixels(paint, text.fontSize, pixelSize) : std::uint8_t{0}};

    // Upright text at rest is sharpest when each of its pixels falls on one of the screen's.
    const Affine transform = transforms.back();
    const bool snaps = SnapsToPixels(pixelSize);
    const float size = snaps ? pixelSize / detail : text.fontSize;
    if (snaps && wholeLine && DrawLetterRun(text, topLeft, paint, key, pixelSize, false))
        return;

    for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
        const PlacedGlyph& glyph = text.glyphs[i];
        const std::optional<AtlasImage>& image = images[i];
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

bool Painter::DrawLetterRun(const TextLayout& text, Vec2 topLeft, const TextPaint& paint,
    ImageKey key, float pixelSize, bool outlineUnder)
{
    const bool outline = key.outline > 0 && !outlineUnder;
    const float detail = Detail();
    const Affine& transform = transforms.back();
    // Each letter in the whole pixels where it would be drawn alone; the text's own opacity is
    // left to the quad, so that a fade reuses the picture.
    key.letters.reserve(LetterRun::CodesOfPaint + LetterRun::CodesOfOutline +
        LetterRun::CodesALetter * text.glyphs.size());
    const Color top = paint.color.WithAlpha(1);
    const auto bottom =
        paint.bottomColor ? std::optional(paint.bottomColor->WithAlpha(1)) : std::nullopt;
    if (outline)
        LetterRun::Begin(key.letters, paint.outlineColor, {});
    else if (outlineUnder)
        LetterRun::BeginOutlined(key.letters, paint.outlineColor, top, bottom);
    else
        LetterRun::Begin(key.letters, top, bottom);
    // Upright at its size, where each letter falls on the screen's pixels; otherwise where the
    // letters lie at the picture's own size, which no motion of the line changes.
    const bool snaps = SnapsToPixels(pixelSize);
    const float perUnit = pixelSize / text.fontSize;
    Vec2 first;
    for (const PlacedGlyph& glyph : text.glyphs) {
        const Vec2 pixel =
            snaps ? transform.Apply(topLeft + glyph.position) : glyph.position * perUnit;
        const Vec2 snapped{std::round(pixel.x), std::round(pixel.y)};
        if (&glyph == &text.glyphs.front())
            first = snapped;
        LetterRun::Append(key.letters, glyph.DrawnCode(), static_cast<int>(snapped.x - first.x),
            static_cast<int>(snapped.y - first.y), outline ? std::nullopt : glyph.color);
    }
    key.code = 0;
    const auto image = renderer.Images().Find(key, pixelSize);
    if (!image)
        return false;
    const Vec2 start = topLeft + text.glyphs.front().position;
    const Vec2 pen = snaps ? start + (first - transform.Apply(start)) / detail
                           : start + (first - text.glyphs.front().position * perUnit) / perUnit;
    const float size = snaps ? pixelSize / detail : text.fontSize;
    const Rect area =
        Rect::FromCorners(pen + image->area.Min() * size, pen + image->area.Max() * size);
    const Color opacity = Premultiplied(Color::White.WithAlpha(paint.color.a));
    Blit(*image, area, {0, 0, 1, 1}, opacity, opacity);
    return true;
}
