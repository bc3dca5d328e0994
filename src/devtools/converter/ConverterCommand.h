#pragma once

#include <iosfwd>
#include <string>
#include <vector>

/// Runs `lanternhold-converter` with these arguments and gives its exit code.
int RunConverter(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);
