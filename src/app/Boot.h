#pragma once

struct ApplicationOptions;

/// Makes and starts the managers, in order, and loads the first scene.
void Boot(const ApplicationOptions& options);
