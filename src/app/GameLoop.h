#pragma once

class Application;

/// Runs the game in its window at a steady frame rate, and quits it when the window is closed or
/// the process is asked to end.
void RunGameLoop(Application& game);
