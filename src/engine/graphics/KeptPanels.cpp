#include "engine/graphics/KeptPanels.h"

#include <SDL_render.h>
#include <SDL_video.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

/// Mixes one more word into a hash.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t word)
{
    hash ^= word + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    hash *= 0xFF51AFD7ED558CCDull;
    return hash ^ (hash >> 32);
}

std::uint64_t MixBytes(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        hash = Mix(hash, word);
    }
    std::uint64_t tail = size;
    for (; i < size; ++i)
        tail = (tail << 8) | bytes[i];
    return Mix(hash, tail);
}

std::uint64_t MixFloat(std::uint64_t hash, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return Mix(hash, bits);
}

void DestroyTexture(SDL_Texture* texture)
{
    SDL_DestroyTexture(texture);
}

} // namespace

KeptPanels::KeptPanels(Renderer& renderer) : renderer(renderer)
{
    // SDL's OpenGL renderers draw into a texture through a framebuffer that they keep for every
    // size of texture drawn into, and leave the texture on it. The driver then keeps the memory
    // of the last picture of each size after it is destroyed: a panel that grows by a pixel at a
    // time would leave a picture behind at every step.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.device.get(), &info) != 0 || !info.name)
        return;
    const std::string_view name = info.name;
    const char* function = name == "opengl" ? "glFramebufferTexture2DEXT"
        : name == "opengles2"               ? "glFramebufferTexture2D"
                                            : nullptr;
    if (function)
        detach = reinterpret_cast<Detach>(SDL_GL_GetProcAddress(function));
}

KeptPanels::~KeptPanels() = default;

void KeptPanels::Begin(const Rect& pixels)
{
    Abandon();
    ++frame;
    isRecording = true;
    renderer.recorder = this;
    clip = pixels;
    source = {};
}

void KeptPanels::Abandon()
{
    isRecording = false;
    if (renderer.recorder == this)
        renderer.recorder = nullptr;
    draws.clear();
    vertices.clear();
    shapes.clear();
    marks.clear();
    open.clear();
    wantedMarks.clear();
}

void KeptPanels::SetClip(const Rect& pixels)
{
    clip = pixels;
}

void KeptPanels::SetSource(std::string_view name)
{
    source = name;
}

Vertex* KeptPanels::AddVertices(SDL_Texture* texture, int count, bool blended, Sampling sampling)
{
    Seal();
    Draw& draw = draws.emplace_back();
    draw.texture = texture;
    draw.blended = blended;
    draw.sampling = sampling;
    draw.clip = clip;
    draw.source = source;
    draw.firstVertex = vertices.size();
    draw.vertexCount = static_cast<std::size_t>(std::max(count, 0));
    draw.firstShape = shapes.size();
    vertices.resize(vertices.size() + draw.vertexCount);
    return vertices.data() + draw.firstVertex;
}

void KeptPanels::AddTriangle(int a, int b, int c)
{
    if (draws.empty())
        return;
    shapes.push_back({a, b, c, -1});
    ++draws.back().shapeCount;
}

void KeptPanels::AddQuad(int a, int b, int c, int d)
{
    if (draws.empty())
        return;
    shapes.push_back({a, b, c, d});
    ++draws.back().shapeCount;
}

void KeptPanels::Seal()
{
    // Only the last draw is still open: its hash is taken once it is ended.
    if (draws.empty() || draws.back().hash != 0)
        return;
    Draw& draw = draws.back();
    std::uint64_t hash = Mix(0, reinterpret_cast<std::uintptr_t>(draw.texture));
    hash = Mix(hash, (draw.blended ? 1u : 0u) | (static_cast<unsigned>(draw.sampling) << 1));
    hash = MixFloat(
        MixFloat(MixFloat(MixFloat(hash, draw.clip.x), draw.clip.y), draw.clip.w), draw.clip.h);
    hash = MixBytes(hash, vertices.data() + draw.firstVertex, draw.vertexCount * sizeof(Vertex));
    hash =
        MixBytes(hash, shapes.data() + draw.firstShape, draw.shapeCount * sizeof(shapes.front()));
    draw.hash = hash | 1;
}

void KeptPanels::BeginPanel(const void* id)
{
    if (!isRecording)
        return;
    Seal();
    open.push_back(marks.size());
    marks.push_back({id, draws.size(), draws.size(), 0});
}

void KeptPanels::EndPanel()
{
    if (!isRecording || open.empty())
        return;
    Seal();
    Mark& mark = marks[open.back()];
    open.pop_back();
    mark.endDraw = draws.size();
    mark.endMark = marks.size();
    Panel& panel = panels[mark.id];
    const std::uint64_t hash = HashOf(mark.firstDraw, mark.endDraw);
    if (panel.seenFrame == frame) {
        // Drawn twice in a frame: neither is kept.
        panel.steadyFrames = 0;
        mark.id = nullptr;
        return;
    }
    if (hash != panel.hash && panel.picture) {
        // A picture that did not last long is made again only once its panel has stayed the
        // same for longer: a panel that changes every few frames is drawn as it is.
        const bool wasShortLived = frame - panel.madeFrame < ShortLivedFrames;
        panel.churn =
            wasShortLived ? std::min(panel.churn + 1, MostChurn) : std::max(panel.churn - 1, 0);
    }
    panel.steadyFrames = hash == panel.hash ? panel.steadyFrames + 1 : 0;
    panel.hash = hash;
    panel.seenFrame = frame;
}

std::uint64_t KeptPanels::HashOf(std::size_t firstDraw, std::size_t endDraw) const
{
    std::uint64_t hash = Mix(0, endDraw - firstDraw);
    for (std::size_t i = firstDraw; i < endDraw; ++i)
        hash = Mix(hash, draws[i].hash);
    return hash;
}

void KeptPanels::End()
{
    if (!isRecording)
        return;
    Seal();
    // A panel begun and not ended holds the rest of what was drawn.
    while (!open.empty())
        EndPanel();
    renderer.recorder = nullptr;
    isRecording = false;
    laidCount = 0;
    Play(0, draws.size(), 0, marks.size(), false);
    renderer.SetClip(clip);
    // Pictures of panels no longer drawn, drawn otherwise or not laid are let go.
    for (auto it = panels.begin(); it != panels.end();) {
        Panel& panel = it->second;
        if (panel.seenFrame != frame) {
            Release(panel);
            it = panels.erase(it);
            continue;
        }
        // Inside a panel laid whole, its own picture is not needed until that one changes.
        if (panel.picture && (panel.pictureHash != panel.hash || panel.laidFrame != frame))
            Release(panel);
        ++it;
    }
    // What was recorded stays until the next frame begins, which makes the pictures wanted.
}

void KeptPanels::BeginFrame(bool isRehearsal)
{
    if (!isRehearsal && !isRecording) {
        for (const std::size_t m : wantedMarks) {
            const auto found = panels.find(marks[m].id);
            if (found != panels.end())
                Make(found->second, marks[m]);
        }
    }
    Abandon();
}

void KeptPanels::Play(std::size_t firstDraw, std::size_t endDraw, std::size_t firstMark,
    std::size_t endMark, bool isWanted)
{
    std::size_t cursor = firstDraw;
    for (std::size_t m = firstMark; m < endMark; m = marks[m].endMark) {
        const Mark& mark = marks[m];
        Replay(cursor, mark.firstDraw);
        cursor = mark.endDraw;
        const auto found = mark.id ? panels.find(mark.id) : panels.end();
        Panel* panel = found != panels.end() ? &found->second : nullptr;
        if (panel && panel->picture && panel->pictureHash == panel->hash) {
            Lay(*panel);
            continue;
        }
        // Its picture is made before the next frame is drawn, when nothing else waits for the
        // driver; the panels inside it then need none.
        bool wanted = isWanted;
        if (panel && !isWanted && panel->hash != panel->unworthyHash &&
            panel->steadyFrames >= SteadyFrames * (1 + panel->churn)) {
            wantedMarks.push_back(m);
            wanted = true;
        }
        Play(mark.firstDraw, mark.endDraw, m + 1, mark.endMark, wanted);
    }
    Replay(cursor, endDraw);
}

void KeptPanels::Lay(Panel& panel)
{
    renderer.SetSource("kept panels");
    renderer.SetClip({static_cast<float>(panel.left), static_cast<float>(panel.top),
        static_cast<float>(panel.width), static_cast<float>(panel.height)});
    constexpr Vertex::Rgba White{255, 255, 255, 255};
    const auto across = static_cast<float>(panel.width);
    const auto down = static_cast<float>(panel.height);
    float opaquePixels = 0;
    for (const Piece& piece : panel.pieces)
        if (piece.opaque)
            opaquePixels += static_cast<float>(piece.width * piece.height);
    const bool isOpaqueApart = opaquePixels >= LeastUnblendedPixels;
    for (const Piece& piece : panel.pieces) {
        const auto x0 = static_cast<float>(piece.x), y0 = static_cast<float>(piece.y);
        const auto x1 = static_cast<float>(piece.x + piece.width);
        const auto y1 = static_cast<float>(piece.y + piece.height);
        const Vec2 at{static_cast<float>(panel.left), static_cast<float>(panel.top)};
        Vertex* corners = renderer.AddVertices(
            panel.picture.get(), 4, !(piece.opaque && isOpaqueApart), Sampling::Exact);
        corners[0] = {at + Vec2{x0, y0}, White, {x0 / across, y0 / down}};
        corners[1] = {at + Vec2{x1, y0}, White, {x1 / across, y0 / down}};
        corners[2] = {at + Vec2{x1, y1}, White, {x1 / across, y1 / down}};
        corners[3] = {at + Vec2{x0, y1}, White, {x0 / across, y1 / down}};
        renderer.AddQuad(0, 1, 2, 3);
    }
    panel.laidFrame = frame;
    ++laidCount;
}

std::vector<KeptPanels::Piece> KeptPanels::PiecesOf(
    const std::uint32_t* pixels, int width, int height)
{
    enum Kind : std::uint8_t { Empty, Opaque, Blended };
    const int columns = (width + Cell - 1) / Cell;
    const int rows = (height + Cell - 1) / Cell;
    // Runs of alike cells along each row, then runs below them that match them, joined.
    std::vector<Piece> pieces;
    std::vector<std::size_t> above; ///< the pieces that end at the row before this one
    std::vector<std::size_t> here;
    for (int row = 0; row < rows; ++row) {
        const int y0 = row * Cell, y1 = std::min(height, y0 + Cell);
        here.clear();
        Kind runKind = Empty;
        int runStart = 0;
        for (int column = 0; column <= columns; ++column) {
            Kind kind = Empty;
            if (column < columns) {
                const int x0 = column * Cell, x1 = std::min(width, x0 + Cell);
                bool any = false, all = true;
                for (int y = y0; y < y1; ++y) {
                    for (int x = x0; x < x1; ++x) {
                        const std::uint32_t alpha =
                            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)] >>
                            24;
                        // A pixel of light that adds has colour and no alpha.
                        any = any ||
                            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)] != 0;
                        all = all && alpha == 255;
                    }
                }
                kind = !any ? Empty : all ? Opaque : Blended;
            }
            if (column > 0 && kind == runKind)
                continue;
            if (column > 0 && runKind != Empty) {
                const Piece run{runStart * Cell, y0,
                    std::min(width, column * Cell) - runStart * Cell, y1 - y0, runKind == Opaque};
                const auto joined = std::ranges::find_if(above, [&](std::size_t i) {
                    const Piece& piece = pieces[i];
                    return piece.x == run.x && piece.width == run.width &&
                        piece.opaque == run.opaque;
                });
                if (joined != above.end()) {
                    pieces[*joined].height += run.height;
                    here.push_back(*joined);
                } else {
                    here.push_back(pieces.size());
                    pieces.push_back(run);
                }
            }
            runKind = kind;
            runStart = column;
        }
        std::swap(above, here);
    }
    std::ranges::stable_partition(pieces, [](const Piece& piece) { return piece.opaque; });
    return pieces;
}

void KeptPanels::Replay(std::size_t firstDraw, std::size_t endDraw, Vec2 shift, Replaying replaying)
{
    const bool isAsOne = replaying == Replaying::AsOne;
    for (std::size_t i = firstDraw; i < endDraw; ++i) {
        const Draw& draw = draws[i];
        renderer.SetSource(draw.source);
        renderer.SetClip(draw.clip.Moved(shift));
        // What is drawn unblended hides all under it, to the edge that filtering reads: blended,
        // it gives the same pixels. What is read exactly shows the same read smoothly.
        const Sampling sampling =
            isAsOne && draw.sampling == Sampling::Exact ? Sampling::Either : draw.sampling;
        Vertex* out = renderer.AddVertices(
            draw.texture, static_cast<int>(draw.vertexCount), isAsOne || draw.blended, sampling);
        for (std::size_t v = 0; v < draw.vertexCount; ++v) {
            out[v] = vertices[draw.firstVertex + v];
            out[v].position = out[v].position + shift;
        }
        for (std::size_t s = draw.firstShape; s < draw.firstShape + draw.shapeCount; ++s) {
            const auto& shape = shapes[s];
            if (shape[3] < 0)
                renderer.AddTriangle(shape[0], shape[1], shape[2]);
            else
                renderer.AddQuad(shape[0], shape[1], shape[2], shape[3]);
        }
    }
}

bool KeptPanels::Make(Panel& panel, const Mark& mark)
{
    Release(panel);
    if (renderer.IsInField())
        return false;

    // The pixels that its draws can reach: round their vertices, inside their clips.
    constexpr float Far = std::numeric_limits<float>::max();
    float left = Far, top = Far, right = -Far, bottom = -Far;
    for (std::size_t i = mark.firstDraw; i < mark.endDraw; ++i) {
        const Draw& draw = draws[i];
        if (draw.shapeCount == 0 || draw.vertexCount == 0)
            continue;
        float x0 = Far, y0 = Far, x1 = -Far, y1 = -Far;
        for (std::size_t v = draw.firstVertex; v < draw.firstVertex + draw.vertexCount; ++v) {
            const Vec2 p = vertices[v].position;
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return false;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        const Rect reach = Rect::FromCorners({x0, y0}, {x1, y1})
                               .Intersection(draw.clip)
                               .Intersection(renderer.area);
        if (reach.IsEmpty())
            continue;
        left = std::min(left, reach.x);
        top = std::min(top, reach.y);
        right = std::max(right, reach.Right());
        bottom = std::max(bottom, reach.Bottom());
    }
    if (right <= left || bottom <= top)
        return false;
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    const int width = static_cast<int>(std::ceil(right)) - x;
    const int height = static_cast<int>(std::ceil(bottom)) - y;
    const std::size_t needed =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (width <= 0 || height <= 0)
        return false;
    // Laid as one picture, it pays only for layers that cover its pixels more than once over, and
    // enough of them to be worth the draw call that laying it may take.
    const float layers = LayerPixels(mark);
    const float laid = static_cast<float>(width) * static_cast<float>(height);
    if (layers < MostLaidShare * laid || layers - laid < LeastSavedPixels) {
        panel.unworthyHash = panel.hash;
        return false;
    }
    if (!MakeRoom(needed))
        return false;

    SDL_Renderer* device = renderer.device.get();
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> picture(
        SDL_CreateTexture(
            device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height),
        DestroyTexture);
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (!picture || SDL_SetTextureBlendMode(picture.get(), premultiplied) != 0)
        return false;
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);

    // What waits is drawn first, where it belongs; then the panel's layers over nothing.
    renderer.Submit();
    SDL_Rect viewport{};
    SDL_RenderGetViewport(device, &viewport);
    const Rect area = renderer.area;
    if (SDL_SetRenderTarget(device, picture.get()) != 0)
        return false;
    SDL_RenderSetViewport(device, nullptr);
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawColor(device, 0, 0, 0, 0);
    SDL_RenderClear(device);
    renderer.SetArea({0, 0, static_cast<float>(width), static_cast<float>(height)});
    // Making it takes a draw call of its own in this frame, and only one as far as its layers
    // share a texture.
    Replay(mark.firstDraw, mark.endDraw, {-static_cast<float>(x), -static_cast<float>(y)},
        Replaying::AsOne);
    renderer.Submit();
    // Which parts of it show anything, and which are opaque.
    std::vector<std::uint32_t> pixels(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const bool isRead = SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_ARGB8888,
                            pixels.data(), width * 4) == 0;
    if (detach) {
        // Once drawn, the picture is taken off the framebuffer, so that its memory goes with it.
        constexpr unsigned Framebuffer = 0x8D40, ColourAttachment = 0x8CE0, Texture2d = 0x0DE1;
        SDL_RenderFlush(device);
        detach(Framebuffer, ColourAttachment, Texture2d, 0, 0);
    }
    SDL_SetRenderTarget(device, nullptr);
    SDL_RenderSetViewport(device, &viewport);
    renderer.SetArea(area);
    if (!isRead)
        return false;
    panel.pieces = PiecesOf(pixels.data(), width, height);

    panel.picture = std::move(picture);
    panel.pictureHash = panel.hash;
    panel.madeFrame = frame;
    panel.left = x;
    panel.top = y;
    panel.width = width;
    panel.height = height;
    bytes += needed;
    return true;
}

float KeptPanels::LayerPixels(const Mark& mark) const
{
    const auto cross = [](Vec2 origin, Vec2 a, Vec2 b) {
        return std::abs((a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x));
    };
    float pixels = 0;
    for (std::size_t i = mark.firstDraw; i < mark.endDraw; ++i) {
        const Draw& draw = draws[i];
        const Vertex* corners = vertices.data() + draw.firstVertex;
        for (std::size_t s = draw.firstShape; s < draw.firstShape + draw.shapeCount; ++s) {
            const auto& [a, b, c, d] = shapes[s];
            pixels += cross(corners[a].position, corners[b].position, corners[c].position) / 2;
            if (d >= 0)
                pixels += cross(corners[a].position, corners[c].position, corners[d].position) / 2;
        }
    }
    return pixels;
}

std::size_t KeptPanels::MostBytes() const
{
    const Rect& canvas = renderer.CanvasArea();
    return static_cast<std::size_t>(MostCanvasShare * canvas.w * canvas.h) * 4;
}

bool KeptPanels::MakeRoom(std::size_t needed)
{
    const std::size_t most = MostBytes();
    if (needed > most)
        return false;
    for (auto it = panels.begin(); bytes + needed > most && it != panels.end(); ++it) {
        if (it->second.picture && it->second.laidFrame != frame)
            Release(it->second);
    }
    return bytes + needed <= most;
}

void KeptPanels::Release(Panel& panel)
{
    if (!panel.picture)
        return;
    bytes -= static_cast<std::size_t>(panel.width) * static_cast<std::size_t>(panel.height) * 4;
    panel.picture.reset();
    panel.pictureHash = 0;
    panel.pieces.clear();
}
