/*
 * Converts colours from and to hexadecimal text; `ToHex` leaves out alpha and clamps each channel
 * to two digits.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <fmt/format.h>

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, bits, 16).ptr != end)
        return std::nullopt;

    switch (text.size()) {
    case 3:
        // Spreads the digits apart, then doubles each: FA3 becomes 0F0A03, times 0x11 gives
        // FFAA33.
        return Hex(((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11);
    case 6:
        return Hex(bits);
    case 8:
        return Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
    // Also catches empty text and overlong numbers, which pass the test above.
    default:
        return std::nullopt;
    }
}

std::string Color::ToHex() const
{
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}
