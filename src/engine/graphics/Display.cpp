#include "engine/graphics/Display.h"

#include "engine/base/Log.h"
#include "engine/graphics/ImageCache.h"
#include "engine/graphics/KeptArt.h"
#include "engine/graphics/Painter.h"

void Display::Show(const Scene& scene)
{
    using Steady = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    constexpr float HoleShare = 0.02f;
    constexpr int MostFramesHeld = 8;
    // A frame that lacks art waits this long from its start for the workers, which make most
    // pictures in a few milliseconds, and is painted again with it: held back to the next frame,
    // it would be shown a whole frame late. Painting twice and presenting still fit in a frame.
    constexpr auto LongestWait = 10ms;
    const auto waitUntil = Steady::now() + LongestWait;
    const auto hasHole = [this] {
        return renderer.MissingShare() > HoleShare || renderer.WithheldTexts() > 0;
    };
    const auto isArtMade = [&] {
        const bool isMade = renderer.Images().WaitForAskedFor(waitUntil);
        if (isMade)
            renderer.Images().UploadFinished(Steady::time_point::max());
        return isMade;
    };
    if (framesWithHole > 0 && framesWithHole < MostFramesHeld) {
        // The frame before was held back for its art, and none is shown until that is ready: all
        // that the workers have finished goes up now, not a frame's share of it, and the driver
        // is handed no triangles to be thrown away, which would keep it busy and make each
        // upload wait for it.
        renderer.Images().UploadFinished(Steady::time_point::max());
        Rehearse(scene);
        if (hasHole()) {
            ++framesWithHole;
            return;
        }
    }
    Paint(scene);
    if (framesWithHole < MostFramesHeld && hasHole() && isArtMade())
        Paint(scene);
    framesWithHole = hasHole() ? framesWithHole + 1 : 0;
    if (framesWithHole == 0 || framesWithHole > MostFramesHeld)
        Present();
}

void Display::ShowComplete(const Scene& scene)
{
    PaintComplete(scene);
    Present();
    renderer.Images().StopKeeping();
}

void Display::KeepFirstArt(std::unique_ptr<KeptArt> art)
{
    renderer.Images().Keep(std::move(art));
}

void Display::GiveBackMemory()
{
    renderer.Images().GiveBackMemory();
}

Bitmap Display::Capture(const Scene& scene)
{
    PaintComplete(scene);
    return renderer.ReadPixels();
}

void Display::Paint(const Scene& scene)
{
    Paint(scene, false);
}

void Display::Rehearse(const Scene& scene)
{
    Paint(scene, true);
}

void Display::Paint(const Scene& scene, bool isRehearsal)
{
    renderer.BeginFrame(isRehearsal);
    Painter painter(renderer);
    Log::Guard("drawing", [&] { scene(painter); });
    renderer.EndFrame();
}

void Display::Present()
{
    if (beforeShowing) {
        renderer.HandOver();
        beforeShowing();
    }
    renderer.Present();
    ++framesShown;
}

int Display::AtlasPixels() const
{
    return renderer.Images().AtlasWidth() * renderer.Images().AtlasHeight();
}

bool Display::WaitForArt()
{
    return renderer.Images().FinishPending();
}

void Display::PaintComplete(const Scene& scene)
{
    // A picture shown at several sizes gets one of them in each round. Until the last, the driver
    // is spared frames that would only be thrown away.
    constexpr int MostRounds = 16;
    Rehearse(scene);
    for (int round = 0; round < MostRounds && WaitForArt(); ++round) {
        renderer.Images().UploadFinished(std::chrono::steady_clock::time_point::max());
        Rehearse(scene);
    }
    Paint(scene);
}
