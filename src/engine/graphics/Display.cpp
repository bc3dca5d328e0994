#include "engine/graphics/Display.h"

#include "engine/base/Log.h"
#include "engine/graphics/ImageCache.h"
#include "engine/graphics/KeptArt.h"
#include "engine/graphics/Painter.h"

void Display::Show(const Scene& scene)
{
    constexpr float HoleShare = 0.02f;
    constexpr int MostFramesHeld = 8;
    const auto hasHole = [this] {
        return renderer.MissingShare() > HoleShare || renderer.WithheldTexts() > 0;
    };
    if (framesWithHole > 0 && framesWithHole < MostFramesHeld) {
        // The frame before was held back for its art, and none is shown until that is ready: all
        // that the workers have finished goes up now, not a frame's share of it, and the driver
        // is handed no triangles to be thrown away, which would keep it busy and make each
        // upload wait for it.
        renderer.Images().UploadFinished(std::chrono::steady_clock::time_point::max());
        Rehearse(scene);
        if (hasHole()) {
            ++framesWithHole;
            return;
        }
    }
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
