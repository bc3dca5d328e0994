#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"

#include <functional>

class KeptArt;
class Painter;

/// A window and the means to draw in it.
class Display {
public:
    using Scene = std::function<void(Painter&)>;

    /// Throws when there is no display or no OpenGL.
    explicit Display(const WindowOptions& options) : window(options), renderer(window) {}

    /// Shows a frame with whatever art is ready. While a large picture is not, or a text waits
    /// for its letters, the frame before stays on the screen for a moment, which is far less
    /// noticed than a hole or a word with letters missing.
    void Show(const Scene& scene);
    /// Shows a frame once all its art is ready.
    void ShowComplete(const Scene& scene);
    /// The first frame that is shown complete takes its art from `art` where it can, and leaves
    /// there what it rasterised afresh, for the next start.
    void KeepFirstArt(std::unique_ptr<KeptArt> art);
    /// Hands back to the system, without waiting, the memory freed since the start.
    void GiveBackMemory();
    /// A frame with all its art, as pixels.
    Bitmap Capture(const Scene& scene);

    /// The halves of `Show`: the game's own work, then the graphics driver's.
    void Paint(const Scene& scene);
    /// Goes through the frame to ask for its art, and draws nothing.
    void Rehearse(const Scene& scene);
    void Present();
    /// Called once a picture's triangles are handed over and just before it is shown, which may
    /// wait there for its moment.
    void SetBeforeShowing(std::function<void()> wait) { beforeShowing = std::move(wait); }
    /// Waits for the art that painting has asked for. False when it asked for none.
    bool WaitForArt();

    Window& GetWindow() { return window; }
    /// Of the last frame.
    int DrawCalls() const { return renderer.DrawCalls(); }
    Renderer& GetRenderer() { return renderer; }
    std::int64_t FramesShown() const { return framesShown; }
    /// The pixels of the texture that holds nearly all the art.
    int AtlasPixels() const;

private:
    void PaintComplete(const Scene& scene);
    void Paint(const Scene& scene, bool isRehearsal);

    Window window;
    Renderer renderer;
    std::function<void()> beforeShowing;
    std::int64_t framesShown = 0;
    int framesWithHole = 0; ///< in a row
};
