#pragma once

#include "app/ApplicationOptions.h"

#include <iosfwd>

/// Starts the game, runs the script against it line by line, and quits. Stops at the first line
/// that does not hold or that makes the game log an error, tells `errors` why, and returns false.
bool RunScript(const ApplicationOptions& options, const std::filesystem::path& outDir,
    std::istream& script, std::ostream& output, std::ostream& errors);
