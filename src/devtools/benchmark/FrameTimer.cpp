/*
 * Draws and times one frame each time the session finishes one. The constructor hooks a draw to
 * the session's `afterFrame` signal, and processor time counts from `start`, which `Restart` sets.
 * It is read once painting is done, so waiting for art, presenting and flushing requests stay out
 * of `milliseconds`.
 */
#include "devtools/benchmark/FrameTimer.h"

#include "app/ServerBoot.h"
#include "devtools/playtest/Session.h"
#include "devtools/playtest/Usage.h"
#include "engine/graphics/Display.h"
#include "services/LocalServices.h"

#include <cstdlib>

FrameTimer::FrameTimer(Session& session, Pixels pixels) : session(session)
{
    if (pixels == Pixels::Skipped)
        SkipSoftwareRasterising();
    // A complete draw before the count begins keeps the cost of a display's first picture out of
    // the first timed frame, at once and after each later start of the session.
    const auto openDisplay = [this] {
        this->session.Game().DrawComplete();
        Restart();
    };
    openDisplay();
    session.onStart.Subscribe(openDisplay);
    session.afterFrame.Subscribe([this] { DrawAndTime(); });
}

void FrameTimer::Restart()
{
    start = Usage::ThreadSeconds();
}

void FrameTimer::DrawAndTime()
{
    Display& display = session.Game().GetDisplay();
    display.Paint(Application::Paint);
    // Read before the waits below: 0.004 s of thread time since the restart gives 4 ms.
    FrameCost cost{.milliseconds = (Usage::ThreadSeconds() - start) * 1000,
        .drawCalls = display.DrawCalls(),
        .triangles = display.GetRenderer().Triangles(),
        .vertices = display.GetRenderer().Vertices()};

    // The virtual clock would leave the workers ever further behind.
    const auto asked = std::chrono::steady_clock::now();
    display.WaitForArt();
    cost.artMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();

    const double presentStart = Usage::ThreadSeconds();
    const auto presentWallStart = std::chrono::steady_clock::now();
    display.Present();
    cost.presentMilliseconds = (Usage::ThreadSeconds() - presentStart) * 1000;
    cost.presentWallMilliseconds = std::chrono::duration<double, std::milli>(
        std::chrono::steady_clock::now() - presentWallStart)
                                       .count();
    // In the players' program these requests have a thread of their own.
    CurrentServices().client.Queue().Flush();
    // Listeners run before the restart, so their own work is not charged to the next frame.
    timed.Emit(cost);
    Restart();
}

void SkipSoftwareRasterising()
{
    setenv("LP_NO_RAST", "1", 1);
}
