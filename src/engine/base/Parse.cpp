/*
 * Reads numbers strictly and cuts text apart. One template does the work for the four number
 * types: it trims, drops a plus sign, converts, and yields nothing unless the whole text was used.
 * The throwing readers build on the optional ones and quote the untrimmed text in their message.
 * Trimmed text is a view into the caller's characters, while split pieces are copies.
 */
#include "engine/base/Parse.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

template <class T>
std::optional<T> TryParseNumber(std::string_view text)
{
    text = Trim(text);
    // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, instead of
    // being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Overflow sets the error, leftovers as in "12px" leave `end` short of `last`, and "inf" or
    // "nan", which from_chars accepts, fail the last test.
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (;;) {
        const auto end = text.find(separator);
        // Without a further separator `end` is npos and the rest is taken, so "a," gives "a" and
        // an empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<int> TryParseInt(std::string_view text)
{
    return TryParseNumber<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text)
{
    return TryParseNumber<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text)
{
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text)
{
    return TryParseNumber<double>(text);
}

int ParseInt(std::string_view text)
{
    if (const auto value = TryParseInt(text))
        return *value;
    throw std::invalid_argument('"' + std::string(text) + "\" is not a 32-bit whole number");
}

float ParseFloat(std::string_view text)
{
    if (const auto value = TryParseFloat(text))
        return *value;
    throw std::invalid_argument('"' + std::string(text) + "\" is not a number");
}
