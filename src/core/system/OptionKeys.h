#pragma once

#include <string_view>

/// The player's switches that no single class owns. Each is 1, also when absent, or 0.
namespace OptionKeys {

inline constexpr std::string_view AutoDarkMode = "AutoDarkModeOnOff";
inline constexpr std::string_view Notify = "NotifyOnOff";

} // namespace OptionKeys
