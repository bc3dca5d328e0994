#pragma once

#include "engine/base/Rect.h"
#include "engine/platform/InputEvent.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Bitmap;
struct SDL_Window;
union SDL_Event;

struct WindowOptions {
    std::string title;
    int width = 720; ///< in pixels; on a desktop it shrinks to 90 % of the screen's height
    int height = 1280;
    bool offscreen = false; ///< needs no display, and is never seen
    /// Runs once the video system has started, before the window and its graphics driver open,
    /// which takes longest: work started there runs beside it. Any thread of the process, even
    /// one already ended, makes the video system's own start slower, so none is started before.
    std::function<void()> beforeOpening;
};

/// Everything that happened to the window since it was last asked.
struct WindowEvents {
    std::vector<InputEvent> input;
    /// The window was closed or lost, or SIGINT, SIGTERM or SIGHUP arrived.
    bool quit = false;
};

/// The game's one window, and the source of its input.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(Bitmap icon);
    WindowEvents Poll();
    /// Counts as minimising it, and works without a window manager.
    void Hide();
    bool IsMinimised() const;
    SDL_Window* Handle() const { return handle; }

    /// Where the canvas lies in a surface of this size: as large as fits, centred.
    static Rect FitCanvas(int width, int height);
    /// The size a window of `width` by `height` opens at on a desktop of this usable size: its own
    /// shape, shrunk until it keeps a margin within the desktop's height and width.
    static std::pair<int, int> OpeningSize(
        int width, int height, int desktopWidth, int desktopHeight);
    /// The rasterising threads to ask the software graphics driver for, for a window of `pixels`
    /// on `cores` cores; none where its own count, one a core, is no more.
    static std::optional<int> SoftwareRasterThreads(int pixels, int cores);
    /// The open window that a player can see, if there is one.
    static const Window* Visible();
    /// Where the canvas lies, in the window's own coordinates.
    Rect CanvasArea() const;

private:
    std::optional<InputEvent> Translate(const SDL_Event& event) const;
    InputEvent PointerEvent(InputEvent::Type type, int x, int y) const;

    SDL_Window* handle = nullptr;
};
