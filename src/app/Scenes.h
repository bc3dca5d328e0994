#pragma once

/// Tells the scene manager each scene's class and what it holds.
void RegisterScenes();
