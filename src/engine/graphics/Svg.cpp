#include "engine/graphics/Svg.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/VectorLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

void Unref(RsvgHandle* document)
{
    VectorLibrary::Get().objectUnref(document);
}

using Document = std::unique_ptr<RsvgHandle, decltype(&Unref)>;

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

/// Into `pixels`, `width` by `height`, premultiplied, the pixel at `origin` first.
void RenderInto(const SpriteInfo& sprite, RsvgHandle* document, const char* selector,
    const RsvgRectangle& viewport, Vec2 scale, std::uint32_t* pixels, int width, int height,
    Vec2 origin)
{
    const VectorLibrary& library = VectorLibrary::Get();
    cairo_surface_t* surface = library.imageSurfaceCreateForData(
        reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = library.create(surface);
    library.translate(context, static_cast<double>(-origin.x), static_cast<double>(-origin.y));
    library.scale(context, static_cast<double>(scale.x), static_cast<double>(scale.y));
    GError* error = nullptr;
    library.handleRenderLayer(document, context, selector, &viewport, &error);
    library.destroy(context);
    library.surfaceDestroy(surface);
    ThrowIfFailed(sprite, error);
}

/// `selector` is null for everything. A pixel lies at drawing position * scale - (left, top).
void Render(const SpriteInfo& sprite, RsvgHandle* document, const char* selector,
    const RsvgRectangle& viewport, Vec2 scale, Bitmap& bitmap)
{
    RenderInto(sprite, document, selector, viewport, scale, bitmap.pixels.data(), bitmap.width,
        bitmap.height, {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)});
}

int WholePixels(float pixels)
{
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

Bitmap RenderTrimmed(
    const SpriteInfo& sprite, RsvgHandle* document, const char* selector, float scale)
{
    const Rect& box = sprite.viewBox;
    Bitmap bitmap(WholePixels(box.w * scale) + 2, WholePixels(box.h * scale) + 2);
    bitmap.left = static_cast<int>(std::floor(box.x * scale));
    bitmap.top = static_cast<int>(std::floor(box.y * scale));
    Render(sprite, document, selector, ViewportOf(box), {scale, scale}, bitmap);
    return bitmap.Trimmed();
}

} // namespace

Bitmap Svg::RasteriseWhole(const SpriteInfo& sprite, float scale, const Rect& part)
{
    const Rect& box = sprite.viewBox;
    const int width = WholePixels(box.w * scale);
    const int height = WholePixels(box.h * scale);
    const auto across = static_cast<float>(width);
    const auto down = static_cast<float>(height);
    const Vec2 pixelScale{across / box.w, down / box.h};
    if (part == Rect{0, 0, 1, 1}) {
        Bitmap bitmap(width, height);
        Render(
            sprite, Reopen(sprite), nullptr, ViewportOf({0, 0, box.w, box.h}), pixelScale, bitmap);
        return bitmap;
    }
    const int left = std::clamp(static_cast<int>(std::floor(part.x * across)), 0, width - 1);
    const int top = std::clamp(static_cast<int>(std::floor(part.y * down)), 0, height - 1);
    const int right =
        std::clamp(static_cast<int>(std::ceil(part.Right() * across)), left + 1, width);
    const int bottom =
        std::clamp(static_cast<int>(std::ceil(part.Bottom() * down)), top + 1, height);
    // Drawn moved or clipped, the library rounds some edges otherwise, so the whole is drawn and
    // the part copied out; the whole's pixels are given back at once.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::unique_ptr<std::uint32_t, decltype(&std::free)> surface(
        static_cast<std::uint32_t*>(std::calloc(pixels, sizeof(std::uint32_t))), &std::free);
    if (!surface)
        throw std::bad_alloc();
    RenderInto(sprite, Reopen(sprite), nullptr, ViewportOf({0, 0, box.w, box.h}), pixelScale,
        surface.get(), width, height, {0, 0});
    Bitmap bitmap(right - left, bottom - top);
    bitmap.left = left;
    bitmap.top = top;
    for (int y = top; y < bottom; ++y)
        std::copy_n(
            surface.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + left,
            bitmap.width, &bitmap.At(0, y - top));
    return bitmap;
}

Bitmap Svg::RasterisePart(const SpriteInfo& sprite, const std::string& id, float scale)
{
    return RenderTrimmed(sprite, Reopen(sprite), ("#" + id).c_str(), scale);
}

Rect Svg::InkBounds(const SpriteInfo& sprite, const std::string& hiddenId)
{
    const Document document = Open(sprite);
    const std::string css = "#" + hiddenId + " { display: none }";
    GError* error = nullptr;
    VectorLibrary::Get().handleSetStylesheet(
        document.get(), reinterpret_cast<const guint8*>(css.data()), css.size(), &error);
    ThrowIfFailed(sprite, error);

    // It is measured in pixels, because the library's own geometry goes wrong round clip paths.
    const Bitmap ink = RenderTrimmed(sprite, document.get(), nullptr, 1);
    if (ink.width == 0)
        return {};
    constexpr int Margin = 1;
    return {static_cast<float>(ink.left + Margin), static_cast<float>(ink.top + Margin),
        static_cast<float>(ink.width - 2 * Margin), static_cast<float>(ink.height - 2 * Margin)};
}
