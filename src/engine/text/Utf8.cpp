/*
 * Converts between UTF-8 bytes and code points. Decoding does not fail: a byte that starts no
 * valid sequence becomes the replacement character and reading resumes at the very next byte.
 * Validity is then judged by a round trip.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace {

constexpr char32_t Replacement = 0xFFFD;

/// Reads the character that `text` starts with, and how many bytes it takes.
std::pair<char32_t, std::size_t> DecodeOne(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits tell the length: none for ASCII, two to four for a longer sequence. A
    // single one marks a continuation byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return {lead, 1};
    if (length == 1 || length > 4 || length > text.size())
        return {Replacement, 1};

    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return {Replacement, 1};
        code = code << 6 | (next & 0x3Fu);
    }
    // The bytes C0 80 give code 0 from two bytes, less than the 0x80 that first needs two, so they
    // are refused as overlong.
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < smallestOfLength[length] || code > 0x10FFFF || isSurrogate)
        return {Replacement, 1};
    return {code, length};
}

} // namespace

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string codes;
    while (!text.empty()) {
        const auto [code, length] = DecodeOne(text);
        codes += code;
        text.remove_prefix(length);
    }
    return codes;
}

std::string Utf8::Encode(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t code : text) {
        // U+20AC passes two of the three thresholds, so two bytes follow its lead: E2 82 AC.
        const int extra = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        constexpr char32_t leads[] = {0x00, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(leads[extra] | code >> (6 * extra));
        for (int i = extra - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return bytes;
}

// A U+FFFD that is properly encoded in the text survives the round trip, so it counts as valid.
bool Utf8::IsValid(std::string_view text)
{
    // A malformed byte is read as U+FFFD, which is written back otherwise.
    return Encode(Decode(text)) == text;
}
