#include "engine/graphics/Display.h"

#include "engine/base/Log.h"
#include "engine/graphics/ImageCache.h"
#include "engine/graphics/KeptArt.h"
#include "engine/graphics/Painter.h"

bool Display::HasHole() const
{
    constexpr float HoleShare = 0.02f;
    return renderer.MissingShare() > HoleShare || renderer.WithheldTexts() > 0;
}

void Display::Show(const Scene& scene)
{
    constexpr int MostFramesHeld = 8;
    if (framesWithHole > 0 && framesWithHole < MostFramesHeld) {
        // The frame before was held back for its art, and none is shown until that is ready: all
        // that the workers have finished goes up now, not a frame's share of it, and the driver
        // is handed no triangles to be thrown away, which would keep it busy and make each
        // upload wait for it.
        renderer.Images().UploadFinished(std::chrono::steady_clock::time_point::max());
        Rehearse(scene);
        if (HasHole()) {
            ++framesWithHole;
            return;
        }
    }
    Paint(scene, false, framesWithHole < MostFramesHeld);
    framesWithHole = HasHole() ? framesWithHole + 1 : 0;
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

void Display::Paint(const Scene& scene, bool isRehearsal, bool mayBeHeld)
{
    renderer.BeginFrame(isRehearsal);
    Painter painter(renderer);
    Log::Guard("drawing", [&] { scene(painter); });
    // A frame held back for its art is not shown, and the driver is handed none of it: drawing it
    // would keep the driver's threads from the next frame, and its first upload would wait for
    // them to finish with the atlas.
    if (mayBeHeld && HasHole())
        renderer.LetFrameGo();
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
