#pragma once

#include <cstdint>

class Application;

/// Says which frames are drawn. A screen that shows nothing but slow and endless motion, the title
/// or the power-saving screen, is drawn in one frame of three once nobody has touched it for a
/// second; any other is drawn in every frame.
class PicturePace {
public:
    bool IsDue(bool hasInput);

private:
    std::int64_t quietFrames = 0;
};

/// Runs the game in its window at a steady frame rate, and quits it when the window is closed or
/// the process is asked to end.
void RunGameLoop(Application& game);
