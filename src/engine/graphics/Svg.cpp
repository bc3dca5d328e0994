/*
 * Rasterises SVG drawings through librsvg and cairo into bitmaps. RasteriseWhole and RasterisePart
 * draw from a document that Reopen keeps for each thread, while InkBounds opens one of its own to
 * restyle. All of them end in Render, which draws straight into the bitmap's memory, and library
 * errors become exceptions in ThrowIfFailed.
 */
#include "engine/graphics/Svg.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/VectorLibrary.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

void Unref(RsvgHandle* document)
{
    VectorLibrary::Get().objectUnref(document);
}

using Document = std::unique_ptr<RsvgHandle, decltype(&Unref)>;

// Takes ownership of `error`, where null means success. The message is copied before the error is
// freed, since it belongs to it.
void ThrowIfFailed(const SpriteInfo& sprite, GError* error)
{
    if (!error)
        return;
    const std::string message = sprite.file + ": " + error->message;
    VectorLibrary::Get().errorFree(error);
    throw std::runtime_error(message);
}

Document Open(const SpriteInfo& sprite)
{
    GError* error = nullptr;
    Document document(VectorLibrary::Get().handleNewFromFile(sprite.file.c_str(), &error), Unref);
    ThrowIfFailed(sprite, error);
    return document;
}

/// A figure's parts are asked for one after another, so each thread keeps its last document.
RsvgHandle* Reopen(const SpriteInfo& sprite)
{
    thread_local Document document(nullptr, Unref);
    thread_local std::string file;
    if (file != sprite.file) {
        // Open throws before either variable changes, so after a failure the kept document and its
        // path still match.
        document = Open(sprite);
        file = sprite.file;
    }
    return document.get();
}

RsvgRectangle ViewportOf(const Rect& box)
{
    return {static_cast<double>(box.x), static_cast<double>(box.y), static_cast<double>(box.w),
        static_cast<double>(box.h)};
}

/// `selector` is null for everything. A pixel lies at drawing position * scale - (left, top).
void Render(const SpriteInfo& sprite, RsvgHandle* document, const char* selector,
    const RsvgRectangle& viewport, Vec2 scale, Bitmap& bitmap)
{
    const VectorLibrary& library = VectorLibrary::Get();
    cairo_surface_t* surface =
        library.imageSurfaceCreateForData(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
            CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_t* context = library.create(surface);
    // Cairo applies the latest transform to a point first, so the scale acts before this shift,
    // and the shift counts in pixels.
    library.translate(context, -bitmap.left, -bitmap.top);
    library.scale(context, static_cast<double>(scale.x), static_cast<double>(scale.y));
    GError* error = nullptr;
    library.handleRenderLayer(document, context, selector, &viewport, &error);
    // Both are released before the error is looked at, so a throw leaks neither, and the surface
    // never outlives the pixels it borrows.
    library.destroy(context);
    library.surfaceDestroy(surface);
    ThrowIfFailed(sprite, error);
}

int WholePixels(float pixels)
{
    // Even a sliver keeps one pixel: 0.3 rounds to 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

Bitmap RenderTrimmed(
    const SpriteInfo& sprite, RsvgHandle* document, const char* selector, float scale)
{
    const Rect& box = sprite.viewBox;
    // Flooring the corner can cost almost a pixel at the far edge and rounding the size another
    // half, so two are added. At scale 1, a box from 0.75 with width 10.4 ends at 11.15, beyond 10
    // columns but within 12.
    Bitmap bitmap(WholePixels(box.w * scale) + 2, WholePixels(box.h * scale) + 2);
    bitmap.left = static_cast<int>(std::floor(box.x * scale));
    bitmap.top = static_cast<int>(std::floor(box.y * scale));
    Render(sprite, document, selector, ViewportOf(box), {scale, scale}, bitmap);
    return bitmap.Trimmed();
}

} // namespace

Bitmap Svg::RasteriseWhole(const SpriteInfo& sprite, float scale)
{
    const Rect& box = sprite.viewBox;
    Bitmap bitmap(WholePixels(box.w * scale), WholePixels(box.h * scale));
    // Each axis gets its own scale so that the box fills the rounded size exactly: 10.4 units at
    // scale 1 make 10 pixels, drawn at about 0.96.
    Render(sprite, Reopen(sprite), nullptr, ViewportOf({0, 0, box.w, box.h}),
        {static_cast<float>(bitmap.width) / box.w, static_cast<float>(bitmap.height) / box.h},
        bitmap);
    return bitmap;
}

Bitmap Svg::RasterisePart(const SpriteInfo& sprite, const std::string& id, float scale)
{
    return RenderTrimmed(sprite, Reopen(sprite), ("#" + id).c_str(), scale);
}

Rect Svg::InkBounds(const SpriteInfo& sprite, const std::string& hiddenId)
{
    // The stylesheet alters the document it is set on, so the one shared through Reopen must not
    // be used, or later renders would lack the hidden group.
    const Document document = Open(sprite);
    const std::string css = "#" + hiddenId + " { display: none }";
    GError* error = nullptr;
    VectorLibrary::Get().handleSetStylesheet(
        document.get(), reinterpret_cast<const guint8*>(css.data()), css.size(), &error);
    ThrowIfFailed(sprite, error);

    // It is measured in pixels, because the library's own geometry goes wrong round clip paths.
    const Bitmap ink = RenderTrimmed(sprite, document.get(), nullptr, 1);
    // Nothing but the hidden group left any ink.
    if (ink.width == 0)
        return {};
    // The outermost pixel on each side of the trimmed bitmap is not counted: left 4 and width 12
    // give x 5 and width 10. At scale 1 these are drawing units already.
    constexpr int Margin = 1;
    return {static_cast<float>(ink.left + Margin), static_cast<float>(ink.top + Margin),
        static_cast<float>(ink.width - 2 * Margin), static_cast<float>(ink.height - 2 * Margin)};
}
