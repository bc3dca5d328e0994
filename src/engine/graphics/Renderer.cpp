#include "engine/graphics/Renderer.h"

#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/ImageCache.h"
#include "engine/graphics/KeptPanels.h"
#include "engine/platform/Window.h"

#include <SDL_hints.h>
#include <SDL_render.h>
#include <SDL_video.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

/// Adds to a source's count of triangles or pixels. A few dozen sources, the same ones over and
/// over: known by their address.
template <class Counts>
void AddTo(Counts& counts, std::string_view name, typename Counts::value_type::second_type added)
{
    const auto counted = std::ranges::find(
        counts, name.data(), [](const auto& entry) { return entry.first.data(); });
    if (counted != counts.end())
        counted->second += added;
    else if (added > 0)
        counts.emplace_back(name, added);
}

constexpr SDL_Color FrameColor{0x10, 0x13, 0x28, 255};
constexpr SDL_Color FrameEdgeColor{0x39, 0x43, 0x6e, 255};
constexpr SDL_Color PageColor{0x1a, 0x1f, 0x3c, 255};
constexpr int FrameEdgeWidth = 3;

/// The software renderer cannot blend premultiplied colours, so it is not accepted.
SDL_Renderer* CreateDevice(Window& window)
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* device = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_ACCELERATED);
    if (!device)
        throw std::runtime_error(std::string("OpenGL is not available: ") + SDL_GetError());
    return device;
}

void SetColor(SDL_Renderer* device, SDL_Color color)
{
    SDL_SetRenderDrawColor(device, color.r, color.g, color.b, color.a);
}

SDL_Rect ToPixels(const Rect& area)
{
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(area.x), round(area.y), round(area.x + area.w) - round(area.x),
        round(area.y + area.h) - round(area.y)};
}

/// The most parts that the enlarged field is laid in. An area that would split it further is laid
/// over all the same, which shows the same picture for a little more filling.
constexpr std::size_t MostFieldParts = 128;

/// What is left of `parts` once `hole` is taken out: the parts that miss it, and the rest of each
/// that it overlaps, above and below it across the part, then beside it.
void Remove(std::vector<SDL_Rect>& parts, const SDL_Rect& hole, std::vector<SDL_Rect>& left)
{
    left.clear();
    for (const SDL_Rect& part : parts) {
        const int top = std::max(part.y, hole.y),
                  bottom = std::min(part.y + part.h, hole.y + hole.h);
        const int from = std::max(part.x, hole.x), to = std::min(part.x + part.w, hole.x + hole.w);
        if (bottom <= top || to <= from) {
            left.push_back(part);
            continue;
        }
        if (top > part.y)
            left.push_back({part.x, part.y, part.w, top - part.y});
        if (bottom < part.y + part.h)
            left.push_back({part.x, bottom, part.w, part.y + part.h - bottom});
        if (from > part.x)
            left.push_back({part.x, top, from - part.x, bottom - top});
        if (to < part.x + part.w)
            left.push_back({to, top, part.x + part.w - to, bottom - top});
    }
}

/// What is left of `shown` once the texels that lie wholly inside any of `hidden`, given in
/// canvas units at `scale` texels to a unit, are taken out: a few upright rectangles.
std::vector<SDL_Rect> ShownParts(SDL_Rect shown, std::span<const Rect> hidden, float scale)
{
    std::vector<SDL_Rect> parts{shown};
    std::vector<SDL_Rect> left;
    for (const Rect& area : hidden) {
        const int x0 = static_cast<int>(std::ceil(area.x * scale));
        const int y0 = static_cast<int>(std::ceil(area.y * scale));
        const int x1 = static_cast<int>(std::floor(area.Right() * scale));
        const int y1 = static_cast<int>(std::floor(area.Bottom() * scale));
        if (x1 <= x0 || y1 <= y0)
            continue;
        Remove(parts, {x0, y0, x1 - x0, y1 - y0}, left);
        if (left.size() <= MostFieldParts)
            std::swap(parts, left);
    }
    return parts;
}

/// What `parts`, lying in `whole`, leave of it.
std::vector<SDL_Rect> Unshown(const SDL_Rect& whole, std::span<const SDL_Rect> parts)
{
    std::vector<SDL_Rect> left{whole}, rest;
    for (const SDL_Rect& part : parts) {
        Remove(left, part, rest);
        std::swap(left, rest);
    }
    return left;
}

/// The window's pixels that any of `texels` of the field's picture reaches, at `across` and `down`
/// pixels to a texel, in rectangles that do not overlap. Where the enlarged field is not laid, they
/// take the page; a pixel that they share with the field lies on the edge of a hidden area or of
/// what is shown, which something opaque covers, so it does not matter which of the two the driver
/// fills it from.
std::vector<SDL_Rect> Widened(
    std::span<const SDL_Rect> texels, float across, float down, const SDL_Rect& canvas)
{
    const auto pixel = [](int texel, float scale, bool isEnd, int most) {
        const float at = static_cast<float>(texel) * scale;
        return std::clamp(static_cast<int>(isEnd ? std::ceil(at) : std::floor(at)), 0, most);
    };
    std::vector<SDL_Rect> pixels, piece, rest;
    for (const SDL_Rect& part : texels) {
        const int x0 = pixel(part.x, across, false, canvas.w);
        const int y0 = pixel(part.y, down, false, canvas.h);
        const int x1 = pixel(part.x + part.w, across, true, canvas.w);
        const int y1 = pixel(part.y + part.h, down, true, canvas.h);
        if (x1 <= x0 || y1 <= y0)
            continue;
        // Neighbours that meet between pixels both reach the row or column there, which is
        // filled once.
        piece.assign(1, {x0, y0, x1 - x0, y1 - y0});
        for (const SDL_Rect& earlier : pixels) {
            Remove(piece, earlier, rest);
            std::swap(piece, rest);
        }
        pixels.insert(pixels.end(), piece.begin(), piece.end());
    }
    return pixels;
}

} // namespace

Sampling ExactSampling(float pixels)
{
    // A batch of its own pays for itself over about a 128-pixel square; below it, ending batches
    // between the art and the plain shapes of a crowd would cost more draw calls than it saves.
    constexpr float LeastExactPixels = 128 * 128;
    return pixels >= LeastExactPixels ? Sampling::Exact : Sampling::Either;
}

Renderer::Renderer(Window& window)
    : window(window), device(CreateDevice(window), SDL_DestroyRenderer),
      images(std::make_unique<ImageCache>(device.get())),
      panels(std::make_unique<KeptPanels>(*this)), field(nullptr, SDL_DestroyTexture)
{
}

Renderer::~Renderer() = default;

void Renderer::BeginFrame(bool rehearsing)
{
    // Nothing waits from a frame that was not ended: what it drew from may be gone.
    for (std::size_t i = 0; i < waitingCount; ++i)
        waiting[i].vertexEnd = waiting[i].indexEnd = 0;
    waitingCount = 0;
    drawCalls = 0;
    samplingChanges = 0;
    triangles = 0;
    trianglesBefore = 0;
    pixelsBefore = 0;
    vertexCount = 0;
    pixelsCovered = 0;
    pixelsBlended = 0;
    pixelsSmoothed = 0;
    pixelsPaged = 0;
    batchPixels = 0;
    missingUnits = 0;
    withheldTexts = 0;
    isRehearsal = rehearsing;
    isWindowUncleared = false;
    // The pictures wanted by the last frame are drawn from what it drew with, before the images
    // let go of an atlas that it outgrew or place new art in cells that it emptied.
    panels->BeginFrame(isRehearsal);
    images->BeginFrame();

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    windowSize = {static_cast<float>(width), static_cast<float>(height)};
    canvasArea = Window::FitCanvas(width, height);
    pixelScale = canvasArea.h / CanvasSize::Height;
    const SDL_Rect canvas = ToPixels(canvasArea);
    SetArea({0, 0, static_cast<float>(canvas.w), static_cast<float>(canvas.h)});
    if (isRehearsal)
        return;

    // The window is cleared with the first art handed over for it, in the same pass of the
    // driver as what covers it: the driver skips clearing a tile that opaque art covers wholly.
    isWindowUncleared = true;
    SDL_RenderSetClipRect(device.get(), nullptr);
    SDL_RenderSetViewport(device.get(), &canvas);
}

void Renderer::ClearWindow()
{
    isWindowUncleared = false;
    SDL_Rect viewport{};
    SDL_RenderGetViewport(device.get(), &viewport);
    SDL_RenderSetViewport(device.get(), nullptr);
    SetColor(device.get(), IsFramed() ? FrameColor : PageColor);
    SDL_RenderClear(device.get());
    pixelsPaged += static_cast<double>(windowSize.x) * static_cast<double>(windowSize.y);
    FrameCanvas();
    SDL_RenderSetViewport(device.get(), &viewport);
}

void Renderer::SetArea(const Rect& pixels)
{
    area = pixels;
    SetClip(pixels);
}

bool Renderer::IsFramed() const
{
    const SDL_Rect canvas = ToPixels(canvasArea);
    return static_cast<float>(canvas.w) < windowSize.x ||
        static_cast<float>(canvas.h) < windowSize.y;
}

void Renderer::FrameCanvas()
{
    if (!IsFramed())
        return;
    const SDL_Rect canvas = ToPixels(canvasArea);
    const SDL_Rect edge{canvas.x - FrameEdgeWidth, canvas.y - FrameEdgeWidth,
        canvas.w + 2 * FrameEdgeWidth, canvas.h + 2 * FrameEdgeWidth};
    SetColor(device.get(), FrameEdgeColor);
    SDL_RenderFillRect(device.get(), &edge);
    SetColor(device.get(), PageColor);
    SDL_RenderFillRect(device.get(), &canvas);
}

void Renderer::CoverCanvas()
{
    const SDL_Rect canvas = ToPixels(canvasArea);
    FrameCanvas();
    SDL_RenderSetViewport(device.get(), &canvas);
    SetArea({0, 0, static_cast<float>(canvas.w), static_cast<float>(canvas.h)});
}

Rect Renderer::BeginSurround()
{
    if (isRehearsal || !IsFramed())
        return {};
    Submit();
    SDL_RenderSetViewport(device.get(), nullptr);
    SetArea({0, 0, windowSize.x, windowSize.y});
    return area;
}

void Renderer::EndSurround()
{
    if (isRehearsal || !IsFramed())
        return;
    Submit();
    if (isWindowUncleared)
        ClearWindow();
    SDL_RenderSetViewport(device.get(), nullptr);
    CoverCanvas();
}

bool Renderer::BeginField(float scale, float shownBottom)
{
    if (IsInField() || !(pixelScale > scale))
        return false;
    Submit();
    windowPixelScale = pixelScale;
    pixelScale = scale;
    const int width = static_cast<int>(std::lround(CanvasSize::Width * scale));
    const int height = static_cast<int>(std::lround(CanvasSize::Height * scale));
    fieldBottom = std::clamp(std::ceil(shownBottom * scale), 0.f, static_cast<float>(height));
    SetArea({0, 0, static_cast<float>(width), static_cast<float>(height)});
    if (isRehearsal)
        return true;

    int fieldWidth = 0, fieldHeight = 0;
    if (field)
        SDL_QueryTexture(field.get(), nullptr, nullptr, &fieldWidth, &fieldHeight);
    if (fieldWidth != width || fieldHeight != height) {
        field.reset(SDL_CreateTexture(
            device.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!field)
            throw std::runtime_error(std::string("Cannot make the field: ") + SDL_GetError());
        SDL_SetTextureBlendMode(field.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(field.get(), SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(device.get(), field.get());
    SDL_RenderSetViewport(device.get(), nullptr);
    // What the canvas shows where nothing is drawn.
    SetColor(device.get(), PageColor);
    SDL_RenderClear(device.get());
    return true;
}

void Renderer::EndField(std::span<const Rect> hidden)
{
    if (!IsInField())
        return;
    Submit();
    const float scale = std::exchange(pixelScale, windowPixelScale);
    windowPixelScale = 0;
    const SDL_Rect canvas = ToPixels(canvasArea);
    SetArea({0, 0, static_cast<float>(canvas.w), static_cast<float>(canvas.h)});
    if (isRehearsal)
        return;
    SDL_SetRenderTarget(device.get(), nullptr);
    SDL_RenderSetViewport(device.get(), &canvas);
    int width = 0, height = 0;
    SDL_QueryTexture(field.get(), nullptr, nullptr, &width, &height);
    if (fieldBottom <= 0 || height <= 0)
        return;
    // The parts shown, in the same proportion of the canvas as of the field. Each is whole texels
    // of it, so that each pixel reads the field where the one picture of all of it would.
    const std::vector<SDL_Rect> parts =
        ShownParts({0, 0, width, static_cast<int>(fieldBottom)}, hidden, scale);
    const float across = static_cast<float>(canvas.w) / static_cast<float>(width);
    const float down = static_cast<float>(canvas.h) / static_cast<float>(height);
    // A window still to be cleared gets its page only where the field leaves it, after the field.
    // Cleared before, the clearing would go to the driver apart from all that covers it, since the
    // driver finishes what is queued for the window before reading the field's picture, and every
    // pixel of the window would be filled twice.
    const bool isPaged = isWindowUncleared && !IsFramed();
    if (isWindowUncleared && !isPaged)
        ClearWindow();
    SetSource("the field, enlarged");
    for (const SDL_Rect& part : parts) {
        const SDL_FRect onCanvas{static_cast<float>(part.x) * across,
            static_cast<float>(part.y) * down, static_cast<float>(part.w) * across,
            static_cast<float>(part.h) * down};
        SDL_RenderCopyF(device.get(), field.get(), &part, &onCanvas);
        triangles += 2;
        pixelsCovered += static_cast<double>(onCanvas.w) * static_cast<double>(onCanvas.h);
    }
    if (!parts.empty())
        ++drawCalls;
    if (isPaged) {
        const std::vector<SDL_Rect> page =
            Widened(Unshown({0, 0, width, height}, parts), across, down, canvas);
        isWindowUncleared = false;
        SetColor(device.get(), PageColor);
        SDL_RenderFillRects(device.get(), page.data(), static_cast<int>(page.size()));
        for (const SDL_Rect& part : page)
            pixelsPaged += static_cast<double>(part.w) * static_cast<double>(part.h);
    }
}

void Renderer::EndFrame()
{
    EndField();
    Submit();
    if (isWindowUncleared)
        ClearWindow();
    SetSource({});
    lastBySource = std::exchange(bySource, {});
    lastPixelsBySource = std::exchange(pixelsBySource, {});
    lastBlendedBySource = std::exchange(blendedBySource, {});
    lastSmoothedBySource = std::exchange(smoothedBySource, {});
}

void Renderer::HandOver()
{
    SDL_RenderFlush(device.get());
}

void Renderer::Present()
{
    // Presenting offscreen waits for nothing, so the driver would queue frames without end.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_Rect corner{};
        SDL_RenderGetViewport(device.get(), &corner);
        corner.w = corner.h = 1;
        Uint32 pixel = 0;
        SDL_RenderReadPixels(
            device.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
    }
    SDL_RenderPresent(device.get());
}

float Renderer::MissingShare() const
{
    return missingUnits / (CanvasSize::Width * CanvasSize::Height);
}

Bitmap Renderer::ReadPixels()
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    Bitmap bitmap(width, height);
    SDL_RenderSetViewport(device.get(), nullptr);
    if (SDL_RenderReadPixels(
            device.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), width * 4) != 0)
        throw std::runtime_error(std::string("Cannot read the screen: ") + SDL_GetError());
    return bitmap;
}

void Renderer::Count(int added, float area)
{
    triangles += added;
    pixelsCovered += static_cast<double>(area);
    if (isBatchBlended)
        pixelsBlended += static_cast<double>(area);
    batchPixels += static_cast<double>(area);
    if (isCounting) {
        AddTo(batchBySource, source, static_cast<double>(area));
        if (isBatchBlended)
            AddTo(blendedBySource, source, static_cast<double>(area));
    }
}

void Renderer::SetSource(std::string_view name)
{
    if (recorder)
        return recorder->SetSource(name);
    if (!isCounting || name.data() == source.data())
        return;
    AddTo(bySource, source, triangles - trianglesBefore);
    AddTo(pixelsBySource, source, pixelsCovered - pixelsBefore);
    trianglesBefore = triangles;
    pixelsBefore = pixelsCovered;
    source = name;
}

bool Renderer::CanJoin(const Batch& batch) const
{
    return batch.texture == batchTexture && batch.blended == isBatchBlended &&
        (batch.sampling == batchSampling || batch.sampling == Sampling::Either ||
            batchSampling == Sampling::Either);
}

bool Renderer::OverlapsOpen(const Batch& batch) const
{
    if (!batch.bounds.Overlaps(piecesBounds))
        return false;
    // Beyond this many pairs of pieces it is taken to overlap, which only costs a draw call.
    constexpr std::size_t MostPairs = 16384;
    if (pieces.size() * batch.pieces.size() > MostPairs)
        return true;
    for (const Rect& piece : pieces) {
        if (!piece.Overlaps(batch.bounds))
            continue;
        for (const Rect& other : batch.pieces) {
            if (piece.Overlaps(other))
                return true;
        }
    }
    return false;
}

void Renderer::Flush()
{
    if (indexEnd > 0) {
        // Drawn earlier, it shows the same only if nothing drawn since overlaps it: pieces that
        // merely touch share no pixel, since a pixel is covered where its centre lies.
        constexpr std::size_t MostLookedBack = 4;
        Batch* joined = nullptr;
        for (std::size_t back = 1; back <= std::min(MostLookedBack, waitingCount); ++back) {
            Batch& batch = waiting[waitingCount - back];
            if (CanJoin(batch)) {
                joined = &batch;
                break;
            }
            if (OverlapsOpen(batch))
                break;
        }
        if (joined) {
            Batch& batch = *joined;
            if (batch.sampling == Sampling::Either)
                batch.sampling = batchSampling;
            const auto vertexStart = static_cast<std::size_t>(batch.vertexEnd);
            const auto indexStart = static_cast<std::size_t>(batch.indexEnd);
            batch.vertices.resize(std::max(batch.vertices.size(), vertexStart + vertexEnd));
            batch.indices.resize(std::max(batch.indices.size(), indexStart + indexEnd));
            std::copy_n(vertices.begin(), vertexEnd, batch.vertices.begin() + batch.vertexEnd);
            for (int i = 0; i < indexEnd; ++i)
                batch.indices[indexStart + static_cast<std::size_t>(i)] =
                    indices[static_cast<std::size_t>(i)] + batch.vertexEnd;
            batch.vertexEnd += vertexEnd;
            batch.indexEnd += indexEnd;
            batch.pixels += batchPixels;
            for (const auto& [name, pixels] : batchBySource)
                AddTo(batch.bySource, name, pixels);
            batch.pieces.insert(batch.pieces.end(), pieces.begin(), pieces.end());
            batch.bounds = batch.bounds.Union(piecesBounds);
        } else {
            if (waitingCount == waiting.size())
                waiting.emplace_back();
            Batch& batch = waiting[waitingCount++];
            batch.texture = batchTexture;
            batch.blended = isBatchBlended;
            batch.sampling = batchSampling;
            // Copied rather than swapped, so that each waiting place keeps room only for the
            // batches that end up there, not every one for the largest of the frame's.
            batch.vertices.assign(vertices.begin(), vertices.begin() + vertexEnd);
            batch.indices.assign(indices.begin(), indices.begin() + indexEnd);
            batch.vertexEnd = vertexEnd;
            batch.indexEnd = indexEnd;
            batch.pixels = batchPixels;
            std::swap(batch.bySource, batchBySource);
            batch.pieces.assign(pieces.begin(), pieces.end());
            batch.bounds = piecesBounds;
        }
    }
    batchPixels = 0;
    batchBySource.clear();
    pieces.clear();
    vertexEnd = 0;
    indexEnd = 0;
}

void Renderer::Submit()
{
    Flush();
    for (std::size_t i = 0; i < waitingCount; ++i)
        Hand(waiting[i]);
    waitingCount = 0;
}

void Renderer::Hand(Batch& batch)
{
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    // A batch that shows the same either way is read as its texture is read now, unless it
    // covers enough pixels to pay for a change of sampling.
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    if (batch.texture)
        SDL_GetTextureScaleMode(batch.texture, &current);
    const bool isExact = batch.sampling == Sampling::Exact ||
        (batch.sampling == Sampling::Either &&
            ExactSampling(static_cast<float>(batch.pixels)) == Sampling::Exact);
    const SDL_ScaleMode scaleMode = batch.sampling == Sampling::Smooth ? SDL_ScaleModeLinear
        : isExact                                                      ? SDL_ScaleModeNearest
                                                                       : current;
    if (scaleMode == SDL_ScaleModeLinear) {
        pixelsSmoothed += batch.pixels;
        for (const auto& [name, pixels] : batch.bySource)
            AddTo(smoothedBySource, name, pixels);
    }
    if (!isRehearsal) {
        if (isWindowUncleared && !SDL_GetRenderTarget(device.get()))
            ClearWindow();
        // The driver takes a texture's sampling at once rather than as the queued triangles are
        // drawn, so those queued with the other one are drawn first.
        if (batch.texture && current != scaleMode) {
            SDL_RenderFlush(device.get());
            SDL_SetTextureScaleMode(batch.texture, scaleMode);
            ++samplingChanges;
        }
        // The texture's blending is taken as the triangles are queued.
        SDL_BlendMode blending = SDL_BLENDMODE_NONE;
        if (!batch.blended) {
            SDL_GetTextureBlendMode(batch.texture, &blending);
            SDL_SetTextureBlendMode(batch.texture, SDL_BLENDMODE_NONE);
        }
        SDL_RenderGeometry(device.get(), batch.texture,
            reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()), batch.vertexEnd,
            batch.indices.data(), batch.indexEnd);
        if (!batch.blended)
            SDL_SetTextureBlendMode(batch.texture, blending);
        ++drawCalls;
        vertexCount += batch.vertexEnd;
    }
    batch.pixels = 0;
    batch.bySource.clear();
    batch.pieces.clear();
    batch.vertexEnd = 0;
    batch.indexEnd = 0;
}
