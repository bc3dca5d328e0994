#pragma once

#include <compare>
#include <optional>
#include <string_view>

/// A version number of two to four components. One that the text lacks is -1, so "1.2" is below
/// "1.2.0".
struct Version {
    int major = -1;
    int minor = -1;
    int build = -1;
    int revision = -1;

    static std::optional<Version> Parse(std::string_view text);
    auto operator<=>(const Version&) const = default;
};
