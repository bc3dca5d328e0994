/*
 * Searches an enumeration's member table from the top, so the first match wins when two members
 * share a number.
 */
#include "core/types/Enumeration.h"

#include <stdexcept>

namespace E {

std::string NameIn(std::span<const Member> members, std::int32_t number)
{
    for (const Member& member : members) {
        if (member.number == number)
            return member.name;
    }
    // IsDefined relies on this: digits can't be a member's name, so TryParse then finds nothing.
    return std::to_string(number);
}

std::optional<std::int32_t> NumberIn(std::span<const Member> members, std::string_view name)
{
    for (const Member& member : members) {
        if (member.name == name)
            return member.number;
    }
    return std::nullopt;
}

void RefuseName(std::string_view name)
{
    throw std::invalid_argument('"' + std::string(name) + "\" is not one of the allowed names");
}

} // namespace E
