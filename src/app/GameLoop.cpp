#include "app/GameLoop.h"

#include "app/Application.h"
#include "core/system/MainSystem.h"
#include "engine/base/Log.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/KeptArt.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Svg.h"
#include "engine/graphics/WorldView.h"
#include "engine/platform/XConnection.h"
#include "screens/title/TitleManager.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto FramePeriod =
    std::chrono::duration_cast<Steady::duration>(Seconds(Clock::FrameSeconds));

/// Kept from the start before, like the title's art, so that the title needs no drawing rasterised.
void SetIcon(Window& window, const std::filesystem::path& keptFile)
{
    constexpr float IconPixels = 128;
    const Sprite icon("../lanternhold"); // The desktop entry's icon, beside the art folder.
    if (!icon)
        return;
    const float scale = IconPixels / icon.Info().viewBox.w;
    const ImageKey key{.sprite = &icon.Info()};
    KeptArt kept(keptFile);
    if (const KeptArt::Picture* picture = kept.Find(key, scale)) {
        window.SetIcon(picture->bitmap);
    } else {
        Bitmap bitmap = Svg::RasteriseWhole(icon.Info(), scale);
        kept.Add(key, scale, {}, bitmap);
        window.SetIcon(std::move(bitmap));
    }
    kept.Save();
}

/// The screen's only motion is slow, and it would look much the same at a third of the rate.
bool IsCalm()
{
    return WorldView::Current().IsCovered() || TitleManager::Instance();
}

/// The game plays on while minimised, but a player who puts it away may not come back to close it.
void SaveOnLeaving()
{
    MainSystem::Instance().OnApplicationPause(true);
    MainSystem::Instance().OnApplicationPause(false);
}

} // namespace

bool PicturePace::IsDue(bool hasInput)
{
    constexpr int FramesBetweenPictures = 3;
    quietFrames = !hasInput && IsCalm() ? quietFrames + 1 : 0;
    return quietFrames < SettlesAfter || quietFrames % FramesBetweenPictures == 0;
}

PresentPace::Steady::time_point PresentPace::ShowAt(
    Steady::time_point start, Steady::time_point ready)
{
    using namespace std::chrono_literals;
    constexpr auto LongestWait = FramePeriod / 2;
    // The next frame starts late where this one ends past its period, and none is made up for.
    constexpr auto Room = 1ms;
    const Steady::duration work = std::min(ready - start, LongestWait);
    const Steady::duration pace =
        std::min(std::ranges::max(longestWork), FramePeriod - Room - std::ranges::max(showing));
    if (picturesInPart == PicturesInPart) {
        picturesInPart = 0;
        part = (part + 1) % Parts;
        longestWork[part] = {};
    }
    ++picturesInPart;
    longestWork[part] = std::max(longestWork[part], work);
    asked = std::max(ready, start + pace);
    return *asked;
}

void PresentPace::Shown(Steady::time_point done)
{
    if (!asked)
        return;
    lastShowing = (lastShowing + 1) % showing.size();
    showing[lastShowing] = done - *std::exchange(asked, std::nullopt);
}

void RunGameLoop(Application& game)
{
    Window& window = game.GetDisplay().GetWindow();
    // A window taken away from outside still lets the game save the play since the last save; but
    // not once the loop is left, on an error too, since the game may be gone by then.
    XConnection::Watch([&game] { game.Quit(); });
    struct StopWatching {
        ~StopWatching() { XConnection::Watch({}); }
    } stopWatching;
    game.DrawComplete();
    Log::Guard("setting the window's icon",
        [&] { SetIcon(window, game.Options().dataDir / "window-icon.art"); });

    Steady::time_point lastFrame = Steady::now();
    Steady::time_point thisFrame = lastFrame;
    bool wasMinimised = false;
    PicturePace pace;
    PresentPace presentPace;
    Display& display = game.GetDisplay();
    display.SetBeforeShowing(
        [&] { std::this_thread::sleep_until(presentPace.ShowAt(thisFrame, Steady::now())); });
    struct StopPacing {
        Display& display;
        ~StopPacing() { display.SetBeforeShowing({}); }
    } stopPacing{display};
    while (true) {
        // A late frame is a longer frame, which the clock caps; none is made up for afterwards.
        thisFrame = std::max(lastFrame + FramePeriod, Steady::now());
        std::this_thread::sleep_until(thisFrame);

        const WindowEvents events = window.Poll();
        for (const InputEvent& event : events.input)
            game.HandleInput(event);
        if (events.quit)
            break;
        const bool isMinimised = window.IsMinimised();
        WorldView::Current().SetWatched(!isMinimised);
        game.Frame(Seconds(thisFrame - lastFrame).count());
        if (pace.IsDue(!events.input.empty()) && !isMinimised) {
            game.Draw();
            presentPace.Shown(Steady::now());
        }
        // The start's tables and kept art, the sound's loading and the driver's first frames are
        // done with: what they freed would stay with the allocator while the title waits.
        if (pace.HasSettled())
            display.GiveBackMemory();
        if (isMinimised && !wasMinimised)
            SaveOnLeaving();
        wasMinimised = isMinimised;
        lastFrame = thisFrame;
    }
    game.Quit();
}
