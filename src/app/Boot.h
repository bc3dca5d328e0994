#pragma once

struct ApplicationOptions;

/// Makes and starts the managers, in order, and loads the first scene.
void Boot(const ApplicationOptions& options);

/// The quit event: whatever must happen before the game's state is gone.
void ShutDown();
