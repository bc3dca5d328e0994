/*
 * Builds the display and the world from one set of options, then passes input, frames and pictures
 * on to them. The constructor works in a fixed order: assets root, window, data folder, world,
 * languages, components, and last either the custom boot or the signals and the game's own boot.
 * Live pictures and screenshots all go through the static Paint, which reads the current world
 * view and canvas. The sound device is left until a picture has been shown.
 */
#include "app/Application.h"

#include "app/Boot.h"
#include "app/Components.h"
#include "app/Wiring.h"
#include "core/system/MainSystem.h"
#include "core/text/Localization.h"
#include "engine/audio/Audio.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/KeptArt.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/WorldView.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace {

/// The art of the title's first picture, from the start before.
constexpr const char* KeptArtFile = "first-picture.art";

WorldOptions WorldOptionsFor(const ApplicationOptions& options)
{
    WorldOptions world{.seed = options.seed, .settingsFile = options.dataDir / "settings.json"};
    // The option counts in milliseconds and the world in seconds, so 1500 becomes 1.5.
    if (options.clockStart)
        world.virtualWallTime = static_cast<double>(options.clockStart->UnixMilliseconds()) / 1000;
    return world;
}

} // namespace

Application::Application(ApplicationOptions wanted) : options(std::move(wanted))
{
    Assets::SetRoot(options.assetsDir);
    // Checked before the window opens, so that a missing folder ends in an exception and not in an
    // empty window.
    if (!std::filesystem::is_directory(Assets::Root()))
        throw AssetError(
            std::filesystem::absolute(Assets::Root()).string() + ": the game's assets are missing");
    // Read while the window opens. Should it fail, they are waited for on the way out.
    Templates::FilesRead templateFiles;
    std::future<Localization::Texts> shippedTexts;
    if (!options.headless) {
        std::unique_ptr<KeptArt> keptArt;
        // The callback fills the locals by reference; the art that it leaves in keptArt is handed
        // to the display straight afterwards.
        OpenDisplay([&] {
            keptArt = std::make_unique<KeptArt>(options.dataDir / KeptArtFile);
            templateFiles = Templates::ReadFilesAhead();
            shippedTexts = Localization::ReadShippedTextsAhead();
        });
        display->KeepFirstArt(std::move(keptArt));
    }
    std::filesystem::create_directories(options.dataDir);
    world = std::make_unique<World>(WorldOptionsFor(options));
    // A headless run has read nothing ahead, so this future is empty and the handover is skipped,
    // as is the next one.
    if (templateFiles.valid())
        Templates::Current().TakeFilesReadAhead(std::move(templateFiles));
    if (shippedTexts.valid())
        Localization::Instance().TakeShippedTextsReadAhead(std::move(shippedTexts));
    // Has to come before Boot, which derives the backend's country from the system language.
    if (options.systemLanguage)
        Platform::PretendSystemLanguage(*options.systemLanguage);
    if (options.language)
        world->settings.SetString(Localization::SettingKey, *options.language);

    // Registered ahead of both kinds of boot, since Boot loads the template files that name these
    // components.
    RegisterComponents();
    if (options.customBoot) {
        options.customBoot();
    } else {
        ConnectSignals();
        Boot(options);
    }
    world->Settle();
}

// Defaulted here because the header only declares Display and World, and a unique_ptr needs the
// whole class to delete it. The world goes first, then the display, in reverse order of their
// declaration.
Application::~Application() = default;

void Application::HandleInput(const InputEvent& event)
{
    Log::Guard("handling input", [&] { ui::Canvas::Current().HandleInput(event); });
}

void Application::Frame(double seconds)
{
    world->Frame(seconds);
}

void Application::Quit()
{
    // The game loop can ask for this twice, at its end and when the window is taken away. The flag
    // is set before the work, so a second call returns at once.
    if (std::exchange(hasQuit, true))
        return;
    // The settings are saved last, so that what the two steps before change in them is still
    // written.
    MainSystem::Instance().OnApplicationQuit();
    world->Settle();
    world->settings.Save();
}

void Application::Draw()
{
    GetDisplay().Show(Paint);
    OpenSoundOnce();
}

void Application::DrawComplete()
{
    GetDisplay().ShowComplete(Paint);
    OpenSoundOnce();
}

void Application::OpenSoundOnce()
{
    // After the first picture: the music that the title asked for starts as the device opens.
    if (!options.headless && !std::exchange(hasOpenedSound, true))
        Audio::Current().Open();
}

void Application::SaveScreenshot(const std::filesystem::path& file)
{
    GetDisplay().Capture(Paint).SavePng(file);
}

Display& Application::GetDisplay()
{
    if (!display)
        OpenDisplay({});
    return *display;
}

void Application::OpenDisplay(std::function<void()> beforeOpening)
{
    display = std::make_unique<Display>(WindowOptions{
        "Lanternhold", options.width, options.height, options.headless, std::move(beforeOpening)});
}

void Application::Paint(Painter& painter)
{
    WorldView& world = WorldView::Current();
    ui::Canvas& canvas = ui::Canvas::Current();
    // Painted from back to front: the surround, the field, then the interface over both.
    world.DrawSurround(painter);
    // An enlarged field need not be laid where the interface's opaque panels cover it.
    const std::vector<Rect> hidden = painter.EnlargesField(WorldView::LargestFieldScale)
        ? canvas.OpaqueAreas()
        : std::vector<Rect>{};
    world.Draw(painter, hidden);
    canvas.Draw(painter);
}
