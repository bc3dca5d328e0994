#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/CanvasSize.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class ImageCache;
class KeptPanels;
class Window;
struct SDL_Renderer;
struct SDL_Texture;

/// How a texture is read for a pixel that does not fall on a texel's centre.
enum class Sampling : std::uint8_t {
    Smooth, ///< blends the four texels round it
    /// Takes the nearest texel: for triangles whose pixels each fall on a texel's centre, or whose
    /// texels round each pixel are all alike, where it shows the same as smooth and costs the
    /// driver much less.
    Exact,
    /// Shows the same read either way, but covers too few pixels to be worth a draw call of its
    /// own: it joins the open batch. A batch of nothing else is read as its texture is read at
    /// the time, or exactly when it covers enough pixels to pay for the change.
    Either,
};

/// How to read a draw of `pixels` pixels that shows the same whichever way it is read.
Sampling ExactSampling(float pixels);

struct Vertex {
    struct Rgba {
        std::uint8_t r, g, b, a;

        static Rgba From(Color color)
        {
            const auto byte = [](float value) {
                return static_cast<std::uint8_t>(
                    value > 0 ? (value < 1 ? value : 1) * 255 + 0.5f : 0);
            };
            return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
        }
    };

    Vec2 position; ///< in pixels from the canvas's top left
    Rgba color;    ///< premultiplied; with no alpha it adds light
    Vec2 uv;
};

/// Gathers a frame's triangles into as few draw calls as it can. Triangles are cut to the clip
/// here rather than by the driver, so only a change of texture, of blending or of sampling ends a
/// batch. A run of draws that ends one joins an earlier batch drawn the same way when nothing
/// drawn since overlaps it, so that what is seen stays the same: the unblended insides of large
/// boxes on the interface and in a popup above it take one draw call. Nothing it hands over lies
/// outside the viewport, which spares the driver its own clipping, by far its slowest way.
/// `Painter` is its friendly face.
class Renderer {
public:
    /// Throws when the machine has no OpenGL.
    explicit Renderer(Window& window);
    ~Renderer();

    /// Clears the canvas, and the frame round it in a window of another shape. A frame that is
    /// only rehearsed asks for its art and hands nothing to the driver.
    void BeginFrame(bool isRehearsal = false);
    void EndFrame();
    /// Hands the driver what the frame queued, short of showing it.
    void HandOver();
    void Present();
    /// What was drawn, between `EndFrame` and `Present`.
    Bitmap ReadPixels();

    /// Pixels to a canvas unit.
    float PixelScale() const { return pixelScale; }
    /// Of the last frame.
    int DrawCalls() const { return drawCalls; }
    /// Of the last frame: the times that a texture's sampling was changed, each of which makes the
    /// driver take the triangles queued before it.
    int SamplingChanges() const { return samplingChanges; }
    /// Handed to the driver in the last frame, which takes three vertices of its own for each.
    int Triangles() const { return triangles; }
    /// Of our own in the last frame, which the triangles share.
    int Vertices() const { return vertexCount; }
    /// The pixels that the last frame's triangles cover, each counted as often as it is covered:
    /// what the driver fills and blends.
    double PixelsCovered() const { return pixelsCovered; }
    /// Those of them that are blended with what lies under them, which costs the driver the most.
    double PixelsBlended() const { return pixelsBlended; }
    /// Those of them read from a texture smoothly, which costs the driver more than exactly.
    double PixelsSmoothed() const { return pixelsSmoothed; }
    /// The window's pixels that the last frame cleared to its page, or to the frame round it.
    double PixelsPaged() const { return pixelsPaged; }

    /// Names what the triangles added next are drawn for. The name must outlive the frame.
    void SetSource(std::string_view name);
    /// From the next frame on, counts the triangles of each named source, or stops.
    void CountSources(bool on) { isCounting = on; }
    using SourceCounts = std::vector<std::pair<std::string_view, int>>;
    /// The last frame's triangles by source, while counting.
    const SourceCounts& TrianglesBySource() const { return lastBySource; }
    using SourcePixels = std::vector<std::pair<std::string_view, double>>;
    /// The pixels that they cover, by source, while counting.
    const SourcePixels& PixelsBySource() const { return lastPixelsBySource; }
    /// Of those, the pixels blended, by source, while counting.
    const SourcePixels& BlendedBySource() const { return lastBlendedBySource; }
    /// Of those, the pixels read smoothly, by source, while counting.
    const SourcePixels& SmoothedBySource() const { return lastSmoothedBySource; }
    /// The share of the canvas where the last frame lacks pictures that are still being made.
    float MissingShare() const;
    /// Pixels of the present target.
    void AddMissingPixels(float count) { missingUnits += count / (pixelScale * pixelScale); }
    /// Texts that the last frame left out, since some of their letters are still being made.
    int WithheldTexts() const { return withheldTexts; }
    void AddWithheldText() { ++withheldTexts; }
    ImageCache& Images() { return *images; }
    const ImageCache& Images() const { return *images; }
    /// The interface's panels that are drawn once and then laid as pictures of their own.
    KeptPanels& Panels() { return *panels; }

    /// The whole window, in pixels from its top left, while the canvas does not fill it; else
    /// empty. Until `EndSurround`, drawing reaches all of it in those pixels.
    Rect BeginSurround();
    /// Where the canvas lies in the window, in pixels.
    const Rect& CanvasArea() const { return canvasArea; }
    /// Lays the canvas's frame and page over what was drawn round it, and returns to the canvas.
    void EndSurround();

    /// Draws what follows, until `EndField`, into a picture of the canvas at `scale` pixels to a
    /// canvas unit, which `EndField` lays over the canvas, scaled to it and unblended. Pixel
    /// coordinates and `PixelScale` are the picture's meanwhile. False, and nothing changes, when
    /// the canvas has no more pixels than that in the window: it is then drawn straight in. Only
    /// the canvas above `shownBottom`, in canvas units, is laid over; below it, something opaque
    /// hides the field.
    bool BeginField(float scale, float shownBottom = CanvasSize::Height);
    /// Nothing of the field is laid over the parts of the canvas in `hidden`, in canvas units,
    /// which something opaque drawn later covers wholly: enlarging it there would be thrown away.
    /// In a window still to be cleared, the page is laid there after the field, and also over the
    /// pixels that the edge of a hidden area or of `shownBottom` cuts: each must lie at least a
    /// pixel inside what covers it, soft edges left out.
    void EndField(std::span<const Rect> hidden = {});
    /// Whether drawing goes into the field's picture.
    bool IsInField() const { return windowPixelScale > 0; }

    /// Narrows what follows to these pixels, rounded to whole ones.
    void SetClip(const Rect& pixels);
    /// Makes room for `count` vertices, which the triangles added next number from 0. Fill them
    /// in before adding the triangles. Unblended, they replace what lies under them.
    Vertex* AddVertices(
        SDL_Texture* texture, int count, bool blended = true, Sampling sampling = Sampling::Smooth);
    void AddTriangle(int a, int b, int c);
    /// Two triangles, `a b c` and `a c d`.
    void AddQuad(int a, int b, int c, int d);

private:
    friend class KeptPanels;

    /// Which sides of the clip the point lies beyond, a bit for each.
    int Outside(Vec2 point) const;
    /// Adds one vertex after those in use, and gives its number.
    int AddVertex(const Vertex& vertex);
    /// Room for `count` numbers of vertices after those in use.
    int* AddIndices(int count);
    /// The part of the triangle inside the clip, by number in `vertices`.
    void AddClipped(int a, int b, int c);
    /// Drawing reaches the whole of `area`, in the viewport's pixels, from now on.
    void SetArea(const Rect& area);
    /// Ends the open batch: it joins an earlier one drawn the same way if it can, or waits after
    /// the others.
    void Flush();
    /// Ends the open batch and hands all that wait to the driver, in order.
    void Submit();
    struct Batch;
    /// Whether the open batch may be drawn as part of `batch`, so before all that follow it.
    bool CanJoin(const Batch& batch) const;
    /// Whether anything of the open batch overlaps anything of `batch`.
    bool OverlapsOpen(const Batch& batch) const;
    void Hand(Batch& batch);
    /// Notes the pixels round a piece of the open batch.
    void AddPiece(const Rect& pixels);
    /// Counts triangles added, and the pixels that they cover.
    void Count(int added, float area);
    bool IsFramed() const;
    /// Frames the canvas in a window of another shape, and draws in it from then on.
    void CoverCanvas();
    /// The frame and the canvas's page, in a window of another shape.
    void FrameCanvas();
    /// Clears the window for this frame, keeping where drawing goes.
    void ClearWindow();

    Window& window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device;
    std::unique_ptr<ImageCache> images;
    std::unique_ptr<KeptPanels> panels;
    /// While it records, what is drawn goes to it rather than to the batches.
    KeptPanels* recorder = nullptr;
    float pixelScale = 1;
    Rect canvasArea; ///< in the window's pixels
    Vec2 windowSize;
    bool isRehearsal = false;
    /// Until this frame's first art for the window is handed over.
    bool isWindowUncleared = false;
    int drawCalls = 0;
    int samplingChanges = 0;
    int triangles = 0;
    int vertexCount = 0;
    double pixelsCovered = 0;
    double pixelsBlended = 0;
    double pixelsSmoothed = 0;
    double pixelsPaged = 0;
    float missingUnits = 0; ///< of the canvas, squared
    /// The field's picture, and the window's scale while it is drawn into.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> field;
    float windowPixelScale = 0;
    float fieldBottom = 0; ///< in the field's pixels: what is laid over the canvas
    int withheldTexts = 0;
    std::string_view source;
    bool isCounting = false;
    int trianglesBefore = 0; ///< those of the sources before this one
    double pixelsBefore = 0;
    SourceCounts bySource, lastBySource;
    SourcePixels pixelsBySource, lastPixelsBySource;
    SourcePixels blendedBySource, lastBlendedBySource;
    SourcePixels smoothedBySource, lastSmoothedBySource;
    /// The open batch's pixels by source, while counting, until its sampling is settled.
    SourcePixels batchBySource;

    SDL_Texture* batchTexture = nullptr;
    bool isBatchBlended = true;
    Sampling batchSampling = Sampling::Smooth;
    /// Pixels of the open batch, counted as smoothed or not once its sampling is settled.
    double batchPixels = 0;
    /// Of the batch, the first `vertexEnd` and `indexEnd` of them.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    int vertexEnd = 0;
    int indexEnd = 0;
    int firstVertex = 0;
    /// The pixels round each of the open batch's pieces, and round them all.
    std::vector<Rect> pieces;
    Rect piecesBounds;

    /// A batch ended but not yet handed to the driver.
    struct Batch {
        SDL_Texture* texture = nullptr;
        bool blended = true;
        Sampling sampling = Sampling::Smooth;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        int vertexEnd = 0;
        int indexEnd = 0;
        double pixels = 0;
        SourcePixels bySource;
        std::vector<Rect> pieces;
        Rect bounds;
    };
    /// The first `waitingCount` of them wait, in the order they are drawn; the rest keep their
    /// buffers for later frames.
    std::vector<Batch> waiting;
    std::size_t waitingCount = 0;
    Rect area; ///< what the viewport shows, in its own pixels
    /// Where triangles are cut, a little inside the whole pixels of the clip so that the driver
    /// never finds them beyond its viewport; which pixels are covered is the same.
    float clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
};
