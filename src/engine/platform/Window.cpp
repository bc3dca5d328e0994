#include "engine/platform/Window.h"

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/CanvasSize.h"
#include "engine/platform/XConnection.h"

#include <SDL.h>
#include <atomic>
#include <csignal>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

constexpr int SmallestWidth = 270;
constexpr int SmallestHeight = 480;

const Window* visibleWindow = nullptr;
bool hasLoadedGraphicsDriver = false;

struct KeyName {
    Key key;
    SDL_Keycode code;
    const char* name;
};

constexpr KeyName KeyNames[] = {
    {Key::Escape, SDLK_ESCAPE, "Escape"},
    {Key::Enter, SDLK_RETURN, "Enter"},
    {Key::Enter, SDLK_KP_ENTER, "Return"},
    {Key::Backspace, SDLK_BACKSPACE, "Backspace"},
    {Key::Delete, SDLK_DELETE, "Delete"},
    {Key::Tab, SDLK_TAB, "Tab"},
    {Key::Space, SDLK_SPACE, "Space"},
    {Key::Left, SDLK_LEFT, "Left"},
    {Key::Right, SDLK_RIGHT, "Right"},
    {Key::Up, SDLK_UP, "Up"},
    {Key::Down, SDLK_DOWN, "Down"},
    {Key::Home, SDLK_HOME, "Home"},
    {Key::End, SDLK_END, "End"},
    {Key::F1, SDLK_F1, "F1"},
    {Key::F2, SDLK_F2, "F2"},
    {Key::F3, SDLK_F3, "F3"},
    {Key::F4, SDLK_F4, "F4"},
    {Key::Digit0, SDLK_0, "0"},
    {Key::B, SDLK_b, "B"},
};

std::atomic<bool> hasQuitSignal = false;

/// SDL's own handlers miss a closed terminal, and an interrupt that the parent process ignores.
void CatchQuitSignals()
{
    hasQuitSignal = false;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        const auto before = std::signal(number, [](int) { hasQuitSignal = true; });
        if (number == SIGHUP && before == SIG_IGN) // under nohup
            std::signal(number, SIG_IGN);
    }
}

void StartVideo(bool offscreen)
{
    // Left to itself, SDL would settle for a driver that shows nothing.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("No display was found: ") + SDL_GetError());
}

SDL_Point SizeOnDesktop(const WindowOptions& options)
{
    SDL_Rect desktop{};
    if (options.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return {options.width, options.height};
    const auto [width, height] =
        Window::OpeningSize(options.width, options.height, desktop.w, desktop.h);
    return {width, height};
}

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& event)
{
    const SDL_Keysym& pressed = event.keysym;
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return InputEvent{.type = InputEvent::Type::Text, .text = text ? text.get() : ""};
    }
    const auto known = std::ranges::find(KeyNames, pressed.sym, &KeyName::code);
    if (known == std::end(KeyNames))
        return std::nullopt;
    return InputEvent{
        .type = InputEvent::Type::KeyDown, .key = known->key, .isRepeat = event.repeat != 0};
}

} // namespace

/// Asked by the leak checker at exit. The graphics driver leaks a little, whatever we do.
extern "C" [[gnu::used]] int __lsan_is_turned_off() // NOLINT(bugprone-reserved-identifier)
{
    return hasLoadedGraphicsDriver ? 1 : 0;
}

std::optional<Key> KeyFromName(std::string_view name)
{
    for (const KeyName& known : KeyNames) {
        if (SDL_strcasecmp(known.name, std::string(name).c_str()) == 0)
            return known.key;
    }
    return std::nullopt;
}

Window::Window(const WindowOptions& options)
{
    hasLoadedGraphicsDriver = true;
    if (!options.offscreen)
        CatchQuitSignals();
    StartVideo(options.offscreen);
    const SDL_Point size = SizeOnDesktop(options);
    // Read by the software driver as it opens, unless the player has set it. Set before the work
    // that runs beside the opening starts, since the environment is not to be changed while
    // another thread may read it.
    const auto threads = SoftwareRasterThreads(size.x * size.y, SDL_GetCPUCount());
    if (threads && !options.offscreen)
        setenv("LP_NUM_THREADS", std::to_string(*threads).c_str(), 0);
    if (options.beforeOpening) {
        try {
            options.beforeOpening();
        } catch (...) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw;
        }
    }
    const Uint32 flags =
        options.offscreen ? SDL_WINDOW_SHOWN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Nothing is drawn with depth, and a depth buffer in the window costs the software driver
    // time at every pixel that it fills, whether or not it is tested.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        size.x, size.y, flags | SDL_WINDOW_OPENGL);
    if (!handle) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window: " + reason);
    }
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(handle, SmallestWidth, SmallestHeight);
        SDL_StopTextInput();
        visibleWindow = this;
    }
}

Window::~Window()
{
    if (visibleWindow == this)
        visibleWindow = nullptr;
    SDL_DestroyWindow(handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const Window* Window::Visible()
{
    return visibleWindow;
}

void Window::SetIcon(Bitmap icon)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(handle, surface);
    SDL_FreeSurface(surface);
}

void Window::Hide()
{
    SDL_HideWindow(handle);
}

bool Window::IsMinimised() const
{
    return (SDL_GetWindowFlags(handle) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

std::optional<int> Window::SoftwareRasterThreads(int pixels, int cores)
{
    // Each of the driver's threads costs it time at every frame, even with no pixels to fill: the
    // battle in a window of 720x1280 takes a few per cent less processor with eight than with
    // fifteen, and its longest frame is about as long. Four let its frames come late on a busy
    // machine. A thread for each 128 Ki pixels, eight at least, and a window large enough for one
    // a core keeps the driver's count.
    constexpr int PixelsForEachThread = 128 * 1024;
    constexpr int LeastThreads = 8;
    const int wanted =
        std::max(LeastThreads, (pixels + PixelsForEachThread - 1) / PixelsForEachThread);
    return wanted < cores ? std::optional(wanted) : std::nullopt;
}

std::pair<int, int> Window::OpeningSize(int width, int height, int desktopWidth, int desktopHeight)
{
    const int shown = std::min(
        {height, desktopHeight * 9 / 10, desktopWidth * 9 / 10 * height / std::max(width, 1)});
    return {width * shown / std::max(height, 1), shown};
}

Rect Window::FitCanvas(int width, int height)
{
    const Vec2 room{
        static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    const float scale = std::min(room.x / CanvasSize::Width, room.y / CanvasSize::Height);
    const Vec2 size{CanvasSize::Width * scale, CanvasSize::Height * scale};
    return {std::floor(std::max(0.f, room.x - size.x) / 2),
        std::floor(std::max(0.f, room.y - size.y) / 2), size.x, size.y};
}

Rect Window::CanvasArea() const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(handle, &width, &height);
    return FitCanvas(width, height);
}

WindowEvents Window::Poll()
{
    WindowEvents events;
    events.quit = hasQuitSignal || XConnection::IsLost();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        events.quit |= event.type == SDL_QUIT;
        if (auto input = Translate(event))
            events.input.push_back(std::move(*input));
    }
    return events;
}

InputEvent Window::PointerEvent(InputEvent::Type type, int x, int y) const
{
    const Rect canvas = CanvasArea();
    const float scale = CanvasSize::Height / canvas.h;
    return {.type = type,
        .position = {(static_cast<float>(x) - canvas.x) * scale,
            (static_cast<float>(y) - canvas.y) * scale},
        .unitsPerPixel = scale};
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) const
{
    using Type = InputEvent::Type;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return PointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
            event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        return PointerEvent(Type::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
        InputEvent wheel = PointerEvent(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
        wheel.wheel = event.wheel.preciseY;
        return wheel;
    }
    case SDL_KEYDOWN:
        return KeyEvent(event.key);
    case SDL_TEXTINPUT:
        return InputEvent{.type = Type::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
        return InputEvent{.type = Type::Composition, .text = event.edit.text};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return InputEvent{.type = Type::PointerCancel};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
