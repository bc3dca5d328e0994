/*
 * Parses a fixed count of numbers, parted by spaces or commas, from an XML attribute.
 */
#pragma once

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

/// Reads an attribute such as `viewBox="0 0 96 96"`; none when it is absent or malformed.
template <std::size_t Count>
std::optional<std::array<float, Count>> ReadNumbers(pugi::xml_node node, const char* attribute)
{
    const std::string_view text = node.attribute(attribute).value();
    const char* next = text.data();
    const char* end = next + text.size();
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        while (next != end && (*next == ' ' || *next == ','))
            ++next;
        const auto result = std::from_chars(next, end, number);
        // Absent attributes and short lists fail here, as no number is left to read. from_chars
        // also accepts "inf" and "nan", which the second test turns away.
        if (result.ec != std::errc{} || !std::isfinite(number))
            return std::nullopt;
        next = result.ptr;
    }
    return numbers;
}
