#pragma once

#include "engine/base/Rect.h"
#include "engine/graphics/Renderer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Texture;

/// The interface's panels whose draws stay the same from frame to frame. While it records, the
/// renderer's triangles come here rather than to its batches; at the end each panel whose draws
/// have been the same for a few frames is drawn once into a picture of its own size, and from then
/// on laid as that one picture until its draws change. The rest is handed on as it was drawn.
///
/// The picture is composed as the panel's layers would be over the canvas: colours premultiplied,
/// laid with the same blending, so that laying it gives the same pixels as drawing its layers
/// there, light that adds included.
class KeptPanels {
public:
    /// Pictures of panels are made only after their draws have stayed the same this many frames.
    static constexpr int SteadyFrames = 3;
    /// A picture let go within this many frames of its making was not worth it: its panel has
    /// to stay the same for `SteadyFrames` more before the next, up to `MostChurn` times more.
    static constexpr std::uint64_t ShortLivedFrames = 30;
    static constexpr int MostChurn = 8;
    /// A panel is kept only when its layers cover at least this many times the pixels round
    /// them: laying its picture costs about as much as drawing a layer or two.
    static constexpr float MostLaidShare = 1.5f;
    /// Nor is one kept whose layers cover fewer pixels more than its picture does than these,
    /// about what a draw call of its own costs the driver.
    static constexpr float LeastSavedPixels = 128 * 128;
    /// A picture's opaque parts are laid apart, unblended, only when they are at least this many
    /// pixels, which must pay for the draw call that laying them apart takes. Unblended they cost
    /// about a fifth less, and the driver skips whatever lies under them where they cover its
    /// tiles wholly: the battle's ground and effects in a window that draws the field straight in.
    static constexpr float LeastUnblendedPixels = LeastSavedPixels;
    /// The most that the pictures of panels hold at once, as a share of the canvas's pixels.
    static constexpr float MostCanvasShare = 0.5f;
    /// The pictures are laid in squares of this many pixels, leaving out those that show nothing
    /// and blending only those that are not opaque.
    static constexpr int Cell = 16;

    /// The parts of a picture `width` by `height`, its pixels premultiplied ARGB row by row, that
    /// show anything, in whole cells, joined into as few rectangles as the cells allow; opaque
    /// ones come first.
    struct Piece {
        int x = 0, y = 0, width = 0, height = 0;
        bool opaque = false;
        friend bool operator==(const Piece&, const Piece&) = default;
    };
    static std::vector<Piece> PiecesOf(const std::uint32_t* pixels, int width, int height);

    explicit KeptPanels(Renderer& renderer);
    ~KeptPanels();
    KeptPanels(const KeptPanels&) = delete;
    KeptPanels& operator=(const KeptPanels&) = delete;

    /// Records what the renderer is given from now on, within the clip `clip`.
    void Begin(const Rect& clip);
    /// What is recorded until the matching end is the panel `id`, which stays the same object from
    /// frame to frame. Panels may hold panels.
    void BeginPanel(const void* id);
    void EndPanel();
    /// Ends the recording and hands it to the renderer, each kept panel as its picture.
    void End();
    /// Makes the pictures that the last frame found wanting, before anything of this one is
    /// drawn, unless it is only rehearsed; then forgets what was recorded.
    void BeginFrame(bool isRehearsal);
    /// Forgets what was recorded, as when a frame is begun before the last one ended.
    void Abandon();

    /// Of the last frame: the panels laid as their pictures.
    int LaidCount() const { return laidCount; }
    /// Held by the pictures of panels now.
    std::size_t Bytes() const { return bytes; }
    /// The most that they may hold, for the canvas as it is now.
    std::size_t MostBytes() const;

    // What the renderer hands on while recording.
    void SetClip(const Rect& pixels);
    Vertex* AddVertices(SDL_Texture* texture, int count, bool blended, Sampling sampling);
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);
    void SetSource(std::string_view name);

private:
    /// One call of `AddVertices`, with what it was drawn with and the shapes that use them.
    struct Draw {
        SDL_Texture* texture = nullptr;
        bool blended = true;
        Sampling sampling = Sampling::Smooth;
        Rect clip;
        std::string_view source;
        std::size_t firstVertex = 0, vertexCount = 0;
        std::size_t firstShape = 0, shapeCount = 0;
        std::uint64_t hash = 0;
    };
    /// A panel of this frame: its draws, and the panels inside it.
    struct Mark {
        const void* id = nullptr;
        std::size_t firstDraw = 0, endDraw = 0;
        std::size_t endMark = 0; ///< after the last of the panels inside it
    };
    /// What is known of a panel from frame to frame.
    struct Panel {
        std::uint64_t hash = 0;
        int steadyFrames = 0;
        std::uint64_t seenFrame = 0;
        std::uint64_t laidFrame = 0;
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> picture{nullptr, nullptr};
        std::uint64_t pictureHash = 0;
        std::uint64_t madeFrame = 0;
        int churn = 0; ///< pictures of it that did not last long, lately
        /// Drawn so, it was found to have too few layers to be worth a picture.
        std::uint64_t unworthyHash = 0;
        int left = 0, top = 0, width = 0, height = 0; ///< of the picture, in pixels
        /// The parts of the picture that show anything, in its pixels, opaque ones first.
        std::vector<Piece> pieces;
    };

    /// The draw being recorded, if its hash is not yet known.
    void Seal();
    std::uint64_t HashOf(std::size_t firstDraw, std::size_t endDraw) const;
    /// Hands the draws from `firstDraw` to `endDraw` over, and the panels among them from
    /// `firstMark` to `endMark`, laying kept ones as their pictures and noting those whose
    /// pictures are to be made, unless they lie in one that `isWanted`.
    void Play(std::size_t firstDraw, std::size_t endDraw, std::size_t firstMark,
        std::size_t endMark, bool isWanted);
    /// How draws are handed over again.
    enum class Replaying : std::uint8_t {
        AsRecorded,
        /// Into a picture: blended, and read smoothly where either way shows the same, so that
        /// draws of one texture take one draw call however they were to be blended and read.
        AsOne,
    };
    /// Hands the draws over, moved by `shift` pixels.
    void Replay(std::size_t firstDraw, std::size_t endDraw, Vec2 shift = {},
        Replaying replaying = Replaying::AsRecorded);
    /// Draws the panel's picture, as it was recorded, and finds the parts of it to lay.
    bool Make(Panel& panel, const Mark& mark);
    /// Lays the panel's picture where its layers would be drawn.
    void Lay(Panel& panel);
    /// That the panel's triangles cover, each counted as often as it is covered.
    float LayerPixels(const Mark& mark) const;
    /// Frees pictures not laid this frame until `needed` more bytes fit.
    bool MakeRoom(std::size_t needed);
    void Release(Panel& panel);

    Renderer& renderer;
    /// Takes the texture off the framebuffer that the device draws into it through, if it keeps
    /// one of its own for it; or null.
    using Detach = void (*)(
        unsigned target, unsigned attachment, unsigned textureTarget, unsigned texture, int level);
    Detach detach = nullptr;
    bool isRecording = false;
    std::uint64_t frame = 0;
    Rect clip;
    std::string_view source;
    std::vector<Draw> draws;
    std::vector<Vertex> vertices;
    /// Three vertices of a triangle, or four of a quad; numbered from the draw's first.
    std::vector<std::array<int, 4>> shapes;
    std::vector<Mark> marks;
    std::vector<std::size_t> open;        ///< of the marks not yet ended
    std::vector<std::size_t> wantedMarks; ///< of the panels whose pictures are to be made
    std::unordered_map<const void*, Panel> panels;
    std::size_t bytes = 0;
    int laidCount = 0;
};
