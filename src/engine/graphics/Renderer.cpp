#include "engine/graphics/Renderer.h"

#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/ImageCache.h"
#include "engine/platform/Window.h"

#include <SDL_hints.h>
#include <SDL_render.h>
#include <SDL_video.h>

#include <cmath>
#include <stdexcept>

namespace {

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

} // namespace

Renderer::Renderer(Window& window)
    : window(window), device(CreateDevice(window), SDL_DestroyRenderer),
      images(std::make_unique<ImageCache>(device.get()))
{
}

Renderer::~Renderer() = default;

void Renderer::BeginFrame(bool rehearsing)
{
    images->BeginFrame();
    drawCalls = 0;
    missingPixels = 0;
    isRehearsal = rehearsing;

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    windowSize = {static_cast<float>(width), static_cast<float>(height)};
    canvasArea = Window::FitCanvas(width, height);
    pixelScale = canvasArea.h / CanvasSize::Height;
    if (isRehearsal)
        return;

    SDL_RenderSetViewport(device.get(), nullptr);
    SDL_RenderSetClipRect(device.get(), nullptr);
    SetColor(device.get(), IsFramed() ? FrameColor : PageColor);
    SDL_RenderClear(device.get());
    CoverCanvas();
}

bool Renderer::IsFramed() const
{
    const SDL_Rect canvas = ToPixels(canvasArea);
    return static_cast<float>(canvas.w) < windowSize.x ||
        static_cast<float>(canvas.h) < windowSize.y;
}

void Renderer::CoverCanvas()
{
    const SDL_Rect canvas = ToPixels(canvasArea);
    if (IsFramed()) {
        const SDL_Rect edge{canvas.x - FrameEdgeWidth, canvas.y - FrameEdgeWidth,
            canvas.w + 2 * FrameEdgeWidth, canvas.h + 2 * FrameEdgeWidth};
        SetColor(device.get(), FrameEdgeColor);
        SDL_RenderFillRect(device.get(), &edge);
        SetColor(device.get(), PageColor);
        SDL_RenderFillRect(device.get(), &canvas);
    }
    SDL_RenderSetViewport(device.get(), &canvas);
}

Rect Renderer::BeginSurround()
{
    if (isRehearsal || !IsFramed())
        return {};
    Flush();
    SDL_RenderSetViewport(device.get(), nullptr);
    SDL_RenderSetClipRect(device.get(), nullptr);
    return {0, 0, windowSize.x, windowSize.y};
}

void Renderer::EndSurround()
{
    if (isRehearsal || !IsFramed())
        return;
    Flush();
    SDL_RenderSetViewport(device.get(), nullptr);
    SDL_RenderSetClipRect(device.get(), nullptr);
    CoverCanvas();
}

void Renderer::EndFrame()
{
    Flush();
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
    return missingPixels / (CanvasSize::Width * CanvasSize::Height * pixelScale * pixelScale);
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

void Renderer::SetClip(const Rect& pixels)
{
    Flush();
    if (isRehearsal)
        return;
    const SDL_Rect clip = ToPixels(pixels);
    SDL_RenderSetClipRect(device.get(), &clip);
}

Vertex* Renderer::AddVertices(SDL_Texture* texture, int count)
{
    if (texture != batchTexture) {
        Flush();
        batchTexture = texture;
    }
    firstVertex = static_cast<int>(vertices.size());
    vertices.resize(vertices.size() + static_cast<std::size_t>(count));
    return vertices.data() + firstVertex;
}

void Renderer::AddTriangle(int a, int b, int c)
{
    indices.push_back(firstVertex + a);
    indices.push_back(firstVertex + b);
    indices.push_back(firstVertex + c);
}

void Renderer::AddQuad(int a, int b, int c, int d)
{
    for (const int corner : {a, b, c, a, c, d})
        indices.push_back(firstVertex + corner);
}

void Renderer::Flush()
{
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    if (!indices.empty() && !isRehearsal) {
        SDL_RenderGeometry(device.get(), batchTexture,
            reinterpret_cast<const SDL_Vertex*>(vertices.data()), static_cast<int>(vertices.size()),
            indices.data(), static_cast<int>(indices.size()));
        ++drawCalls;
    }
    vertices.clear();
    indices.clear();
}
