/*
 * Reads a dotted version number, accepting it only when the whole text fits.
 */
#include "services/backend/Version.h"

#include <charconv>

std::optional<Version> Version::Parse(std::string_view text)
{
    Version version;
    const char* next = text.data();
    const char* const end = next + text.size();
    for (int* component : {&version.major, &version.minor, &version.build, &version.revision}) {
        const auto [after, error] = std::from_chars(next, end, *component);
        if (error != std::errc{} || *component < 0)
            break;
        // "1.2" ends here with `build` still -1; "1" ends with `minor` at -1 and is refused.
        if (after == end)
            return version.minor >= 0 ? std::optional(version) : std::nullopt;
        if (*after != '.')
            break;
        next = after + 1;
    }
    // A fifth component, as in "1.2.3.4.5", ends up here too.
    return std::nullopt;
}
