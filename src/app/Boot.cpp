#include "app/Boot.h"

#include "app/ApplicationOptions.h"

void Boot([[maybe_unused]] const ApplicationOptions& options) {}

void ShutDown() {}
