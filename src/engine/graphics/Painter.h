#pragma once

#include "engine/animation/FigurePlayer.h"
#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/graphics/Sprite.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class Renderer;
struct AtlasImage;
struct ImageKey;
struct TextLayout;

struct SpriteStyle {
    Color tint{1, 1, 1, 1};
    /// Lifts the dark tones toward this colour: white gives a white silhouette, black nothing.
    Color flash{0, 0, 0, 1};
    bool grey = false;
    bool additive = false;
    bool flipX = false;
};

/// Where a partly filled picture starts. The radial fills start at twelve o'clock.
enum class FillMode { FromLeft, FromRight, FromTop, FromBottom, Clockwise, CounterClockwise };

struct BoxStyle {
    Color color{1, 1, 1, 1};
    std::optional<Color> bottomColor; ///< makes a vertical gradient
    float radius = 0;                 ///< at most half the shorter side counts
    float outlineWidth = 0;           ///< the outline lies inside the rectangle
    Color outlineColor{0, 0, 0, 1};
    float blur = 0; ///< width of a soft edge, for shadows and glows
    bool additive = false;
};

struct TextPaint {
    Color color{1, 1, 1, 1};          ///< of text that markup has not coloured
    std::optional<Color> bottomColor; ///< makes a vertical gradient on each line
    float outlineWidth = 0;           ///< how far the outline reaches beyond the letters
    Color outlineColor{0.165f, 0.118f, 0.227f, 1};
    float shadowDrop = 0; ///< repeats the outline this much lower
    /// Upright text at rest is drawn as one picture once that is made, which spares the driver
    /// a quad for each letter: for a short line shown often, such as a damage number. The
    /// outline lies under the letters in the same picture, and the shadow is a picture apart.
    bool asOnePicture = false;
};

/// Draws one frame in canvas units, +y down, later calls over earlier ones. Pictures and letters
/// are rasterised at the size they are shown; one that is not ready yet appears a frame later.
class Painter {
public:
    explicit Painter(Renderer& renderer);

    /// `local` applies before the transforms pushed earlier.
    void PushTransform(const Affine& local);
    /// As `PushTransform`, then moved by at most half a pixel where nothing is turned, so that
    /// the origin falls on a whole pixel of what is drawn into (the field's picture while it is
    /// enlarged): for a view that slides and shakes, whose art made to fall on whole pixels is
    /// then still read texel for pixel while it moves. What is placed from the view unmoved,
    /// such as the interface's marks over the world, stays within that half pixel of it.
    void PushTransformOnPixels(const Affine& local);
    void PopTransform();
    /// Multiplies the opacity of everything drawn until the matching pop.
    void PushAlpha(float alpha);
    void PopAlpha();
    /// Narrows drawing to the upright box around the transformed `area`.
    void PushClip(const Rect& area);
    void PopClip();
    /// Draws what follows, until `EndField`, at no more than `scale` pixels to a canvas unit, into
    /// a picture that is then scaled over the whole canvas: for the world, whose cost would
    /// otherwise grow with the window's pixels. Pushes a transform and a clip, which `EndField`
    /// pops. A window with no more pixels than that is drawn in straight. Nothing of it is drawn
    /// below `shownBottom`, in canvas units, where something opaque across the canvas hides it.
    void BeginField(float scale, float shownBottom = CanvasSize::Height);
    /// Whether `BeginField` at `scale` would draw into a picture to be enlarged.
    bool EnlargesField(float scale) const;
    /// `hidden`, in canvas units, is wholly covered by something opaque drawn after the field.
    void EndField(std::span<const Rect> hidden = {});

    /// From here to `EndKeeping`, what is drawn is the interface, whose panels that stay the same
    /// are drawn once and then laid as pictures of their own. Nothing is handed on until the end.
    void BeginKeeping();
    void EndKeeping();
    /// What is drawn until the matching end is a panel that may be kept; `id` names it from frame
    /// to frame. Nothing happens outside `BeginKeeping`.
    void BeginPanel(const void* id);
    void EndPanel();

    /// False when all of `area` is clipped away or off the canvas.
    bool IsVisible(const Rect& area) const;

    /// Fills the window round the canvas, if there is any room, with the picture enlarged until
    /// it covers the window, under `style`. Call it before anything else.
    void DrawSurround(Sprite sprite, const SpriteStyle& style);
    /// Draws nothing, but has the picture made for when it is drawn at `size` with no transform
    /// but this one's, or at its natural size, once the workers have nothing else to do. False
    /// while it is being made at another scale: it is to be asked for again.
    bool PrepareSprite(Sprite sprite, std::optional<Vec2> size = {});
    /// The same for the parts of a figure drawn at `scale`, with which it is drawn until its
    /// poses are made.
    bool PrepareFigure(const FigurePlayer& player, float scale);
    /// Stretches the whole picture over `area`.
    void DrawSprite(Sprite sprite, const Rect& area, const SpriteStyle& style = {});
    /// As large as fits in `area` with its proportions kept, centred.
    void DrawSpriteFitted(Sprite sprite, const Rect& area, const SpriteStyle& style = {});
    /// Keeps the sprite's slice borders at their natural size; stretches one that has none.
    void DrawSliced(Sprite sprite, const Rect& area, const SpriteStyle& style = {});
    /// Repeats the picture at its natural size from the top left of `area`.
    void DrawTiled(Sprite sprite, const Rect& area, const SpriteStyle& style = {});
    /// The fraction `amount` of the picture. Straight fills respect its slice borders.
    void DrawFilled(Sprite sprite, const Rect& area, FillMode mode, float amount,
        const SpriteStyle& style = {});
    /// Bends the picture along a strip; the points are pairs (top edge, bottom edge) from its
    /// left to its right, with a colour for each pair. An empty sprite gives plain colour.
    void DrawStrip(
        Sprite sprite, std::span<const Vec2> points, std::span<const Color> colors, bool additive);

    void DrawRect(const Rect& area, Color color);
    /// Corners in order round the edge, a colour for each.
    void DrawQuad(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors);
    /// An anti-aliased rounded rectangle; a circle when the radius is large enough.
    void DrawBox(const Rect& area, const BoxStyle& style);
    /// The fraction `amount` of a plain rounded rectangle, such as a cool-down's shade.
    void DrawBoxFilled(const Rect& area, float radius, Color color, FillMode mode, float amount);

    /// The player's present pose with its feet at `feet`; scale 1 is the natural size.
    void DrawFigure(
        const FigurePlayer& player, Vec2 feet, float scale, const SpriteStyle& style = {});
    /// `topLeft` is the corner of the box that the text was laid out in.
    void DrawText(const TextLayout& text, Vec2 topLeft, const TextPaint& paint = {});

private:
    /// Pixels to a local unit, steadied so that a scaling animation reuses its rasters.
    float Detail() const;
    /// Also applies the pushed opacity.
    Color Premultiplied(Color color, bool additive = false) const;
    /// Draws the part `source` (fractions) of an image over `area`; colours are premultiplied.
    void Blit(
        const AtlasImage& image, const Rect& area, const Rect& source, Color top, Color bottom);
    /// Whether it is the white square that plain shapes are drawn with.
    bool IsWhite(const AtlasImage& image) const;
    /// Tells the renderer that the picture for `area` is not ready.
    void NoteMissing(const Rect& area, float alpha);
    /// A picture, and the light that its flash adds.
    struct Layers;
    /// `scale` is in local units to a unit of the drawing.
    Layers LayersOf(ImageKey key, float scale, const SpriteStyle& style);
    Layers LayersOver(Sprite sprite, const Rect& area, const SpriteStyle& style);
    void Blit(const Layers& layers, const Rect& area, const Rect& source, bool flipX);
    void DrawSlices(Sprite sprite, const Rect& area, const Rect& shown, const SpriteStyle& style);
    /// Draws a fan of triangles round the first point, with the image laid over `area`.
    void DrawFan(
        const AtlasImage& image, const Rect& area, std::span<const Vec2> points, Color color);
    /// False when the figure is drawn part by part: while the picture of its pose is being made,
    /// and when it flashes, adds its light or is shown large.
    bool DrawWholePose(
        const FigurePlayer& player, const Affine& placement, float size, const SpriteStyle& style);
    /// Whether letters rasterised at `pixelSize` fall on whole pixels where they are drawn.
    bool SnapsToPixels(float pixelSize) const;
    /// One pass of a text's letters; `wholeLine` draws it as the line's picture once that is made.
    void DrawGlyphs(
        const TextLayout& text, Vec2 topLeft, const TextPaint& paint, bool outline, bool wholeLine);
    /// False when the picture of the whole line is not ready. With `outlineUnder`, the picture
    /// holds the line's outline under its letters.
    bool DrawLetterRun(const TextLayout& text, Vec2 topLeft, const TextPaint& paint, ImageKey key,
        float pixelSize, bool outlineUnder);

    Renderer& renderer;
    std::vector<Affine> transforms; ///< from local units to pixels
    std::vector<float> alphas;
    std::vector<Rect> clips; ///< in pixels
    std::vector<PartPose> pose;
};
