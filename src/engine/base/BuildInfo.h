#pragma once

#include <string_view>

/// Facts that the build system stamps into the program.
namespace BuildInfo {

/// The dotted version number, such as "1.0.0".
std::string_view Version();

} // namespace BuildInfo
