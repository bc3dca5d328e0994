#pragma once

#include "app/ApplicationOptions.h"
#include "engine/scene/Clock.h"

#include <functional>
#include <memory>

class Display;
class Painter;
class World;
struct InputEvent;

/// One run of the game, from boot to quit. The players' program, the tools and the tests all start
/// it this way; all game state dies with it, so a process can run one after another.
class Application {
public:
    /// Boots to the title. Unless it is headless, throws when no window can be opened.
    explicit Application(ApplicationOptions options);
    /// Saves nothing: without `Quit` before it, this is as abrupt as a crash.
    ~Application();

    void HandleInput(const InputEvent& event);
    void Frame(double seconds = Clock::FrameSeconds);
    /// What closing the window does: the game saves and stops its services.
    void Quit();

    /// Shows the present state with whatever art is ready. Drawing changes nothing in the game, but
    /// the first picture shown, by this or the next, is followed by opening the sound device.
    void Draw();
    /// The same, after waiting for all the art that it needs.
    void DrawComplete();
    void SaveScreenshot(const std::filesystem::path& file);
    /// What each of these draws.
    static void Paint(Painter& painter);

    const ApplicationOptions& Options() const { return options; }
    World& GetWorld() { return *world; }
    /// A headless game makes its display here, when first asked.
    Display& GetDisplay();

private:
    void OpenDisplay(std::function<void()> beforeOpening);
    void OpenSoundOnce();

    ApplicationOptions options;
    std::unique_ptr<Display> display;
    std::unique_ptr<World> world;
    bool hasQuit = false;
    bool hasOpenedSound = false;
};
