#pragma once

#include <iosfwd>
#include <string>
#include <vector>

/// The operator's console, `lanternhold-service`: lists players and their game logs, sends mail,
/// and sets maintenance and the latest version, also while the game runs. Returns the exit code.
int RunServiceConsole(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);
