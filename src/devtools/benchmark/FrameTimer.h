#pragma once

#include "engine/base/Signal.h"

class Session;

/// What one frame cost the game's thread.
struct FrameCost {
    /// Input, update and handing the triangles over, in processor time.
    double milliseconds = 0;
    /// What the graphics driver took of the thread to put the frame on the screen.
    double presentMilliseconds = 0;
    /// The same on the wall clock, which takes in the driver's own threads.
    double presentWallMilliseconds = 0;
    int drawCalls = 0;
    int triangles = 0;
    int vertices = 0; ///< of the game's own, which the triangles share
    /// How much longer the workers needed for the art that it asked for, on the wall clock.
    double artMilliseconds = 0;
};

/// Draws after each of a session's frames, with art rasterised aside as in the players' loop, and
/// times all that the thread did since the frame before, and apart from that the graphics driver's
/// part. Make it before the game first draws, and keep it for as long as the session runs.
class FrameTimer {
public:
    /// With `Pixels::Skipped`, Mesa's software driver fills no pixels, as a graphics card would
    /// spare the processor. Either holds for the whole process.
    enum class Pixels { Skipped, Filled };

    explicit FrameTimer(Session& session, Pixels pixels = Pixels::Skipped);

    /// Leaves out what the thread has done since the last frame.
    void Restart();

    Signal<const FrameCost&> timed;

private:
    void DrawAndTime();

    Session& session;
    double start = 0;
};

/// Tells Mesa's software driver to take triangles and fill no pixels, which saves only waiting.
/// Call it before the first window opens.
void SkipSoftwareRasterising();
