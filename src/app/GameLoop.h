#pragma once

#include "engine/scene/Clock.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

class Application;

/// Says which frames are drawn. A screen that shows nothing but slow and endless motion, the title
/// or the power-saving screen, is drawn in one frame of three once nobody has touched it for a
/// second; any other is drawn in every frame.
class PicturePace {
public:
    bool IsDue(bool hasInput);
    /// True in the frame from which such a screen, left alone, is drawn in one frame of three: what
    /// was freed while it opened, and in its first second, can go back to the system.
    bool HasSettled() const { return quietFrames == SettlesAfter; }

private:
    static constexpr std::int64_t SettlesAfter = Clock::FramesPerSecond;

    std::int64_t quietFrames = 0;
};

/// Says when a drawn frame's picture is shown. Frames start on a steady pace, but a picture would
/// reach the screen as soon as its frame's work is done, so a frame that works a few milliseconds
/// longer than those round it, uploading a large picture or making a panel, would show late by as
/// much, between two pictures on time. Each picture is shown as long after its frame's start as
/// the longest work of the last ten seconds' pictures, up to half a frame, and never so late that
/// showing it, as long as the last second's pictures took to show, would end past the frame; one
/// whose work takes longer than that is shown once it is ready. The seconds are counted in
/// pictures, one a frame: on a calm screen, which shows one frame in three, they last three times
/// as long.
class PresentPace {
public:
    using Steady = std::chrono::steady_clock;

    /// For a frame that started at `start` and whose picture is ready at `ready`.
    Steady::time_point ShowAt(Steady::time_point start, Steady::time_point ready);
    /// The picture asked for last is shown, at `done`.
    void Shown(Steady::time_point done);

private:
    static constexpr int PicturesInPart = 45;
    static constexpr std::size_t Parts = 10;

    std::array<Steady::duration, Parts> longestWork{}; ///< of each part's pictures
    std::size_t part = 0;
    int picturesInPart = 0;
    std::array<Steady::duration, PicturesInPart> showing{}; ///< the last second's pictures'
    std::size_t lastShowing = 0;
    std::optional<Steady::time_point> asked; ///< when the picture not yet shown was to be shown
};

/// Runs the game in its window at a steady frame rate, and quits it when the window is closed or
/// the process is asked to end.
void RunGameLoop(Application& game);
