/*
 * Turns numbers into text by way of a string of decimal digits, on which rounding, padding and
 * grouping are done character by character. FormatList cuts a pattern into literal characters and
 * placeholders and asks FormatArgument::Text for the text of an argument. Reals pass through
 * ToDecimal, integers bring their own digits, and both meet in Write, which follows the Style that
 * ReadStyle makes of the format.
 */
#include "engine/base/Format.h"

#include "engine/base/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// At 7 digits 0.1f shows as 0.1, although widened to double it is 0.10000000149 and more.
constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;
// This is also the cutoff for an empty format: 1e-120 rounds to 0.
constexpr int mostDecimals = 99;

/// A number as decimal digits, of which the last `decimals` stand behind the point.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Negative when zeros are missing at the end: 1e20 at 15 digits gives 14 - 20 = -6.
    int decimals = 0;
};

struct Style {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = mostDecimals;
    bool grouped = false;
};

Decimal ToDecimal(double value, int significantDigits)
{
    // 1234.5 at 7 digits becomes "1.234500e+03", so the digits are 1234500 and decimals is 6 - 3 =
    // 3.
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const auto mark = text.find('e');
    Decimal number{value < 0, text.substr(0, mark)};
    std::erase(number.digits, '.');
    number.decimals = significantDigits - 1 - ParseInt(text.substr(mark + 1));
    return number;
}

int Count(std::string_view text, char wanted)
{
    return static_cast<int>(std::ranges::count(text, wanted));
}

Style ReadStyle(std::string_view format)
{
    if (format.empty())
        return {};
    // A missing precision takes the fallback and the clamp bounds the length of the result: "F"
    // means 2 decimals, "F500" means 99.
    const auto precision = [&](int fallback) {
        return std::clamp(TryParseInt(format.substr(1)).value_or(fallback), 0, mostDecimals);
    };
    switch (format.front()) {
    case 'D':
    case 'd':
        return {.wholeDigits = std::max(precision(1), 1), .maxDecimals = 0};
    case 'F':
    case 'f':
        return {.minDecimals = precision(2), .maxDecimals = precision(2)};
    case 'N':
    case 'n':
        return {.minDecimals = precision(2), .maxDecimals = precision(2), .grouped = true};
    default:
        // Any other format is read by counting characters, wherever they stand: "#,##0.0#" gives 1
        // whole digit, 1 to 2 decimals and grouping. Without a point the fraction is empty and no
        // decimals are shown.
        const auto point = std::min(format.find('.'), format.size());
        const auto whole = format.substr(0, point);
        const auto fraction = format.substr(point);
        return {std::max(Count(whole, '0'), 1), Count(fraction, '0'),
            Count(fraction, '0') + Count(fraction, '#'), Count(whole, ',') > 0};
    }
}

/// Leaves exactly `decimals` digits behind the point and at least one before it.
void Round(Decimal& number, int decimals)
{
    auto& digits = number.digits;
    // The zeros in front leave room for a last carry, as from 9.9 to 10. The extra zero at the end
    // makes sure there is a digit at `kept` even when nothing is dropped.
    digits.insert(0, std::max(number.decimals, 0) + 1, '0');
    digits.append(std::max(decimals - number.decimals, 0) + 1, '0');
    // The first dropped digit alone decides. For 1250 with 3 decimals cut to 1, the padded digits
    // are 000012500, kept is 9 - 2 - 1 = 6, the digit there is 5, and 000012 becomes 000013, that
    // is 1.3.
    const auto kept = digits.size() - std::max(number.decimals - decimals, 0) - 1;
    bool carry = digits[kept] >= '5';
    digits.resize(kept);
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    number.decimals = decimals;
}

std::string Write(Decimal number, const Style& style)
{
    // minDecimals is at least 0, so the outer max also lifts a negative count of decimals, which
    // the substr below could not take.
    Round(number, std::max(style.minDecimals, std::min(style.maxDecimals, number.decimals)));
    std::string whole = number.digits.substr(0, number.digits.size() - number.decimals);
    std::string fraction = number.digits.substr(whole.size());

    while (std::ssize(fraction) > style.minDecimals && fraction.back() == '0')
        fraction.pop_back();
    // A whole part of zeros is erased entirely; since wholeDigits is at least 1, the padding then
    // puts a zero back.
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max<std::ptrdiff_t>(style.wholeDigits - std::ssize(whole), 0), '0');
    if (style.grouped) {
        // Going from right to left keeps the remaining positions valid: 1234567 gets its commas at
        // 4 and then at 1.
        for (auto position = std::ssize(whole) - 3; position > 0; position -= 3)
            whole.insert(position, 1, ',');
    }

    // Judged after rounding, so -0.04 as "F1" gives "0.0" without a sign.
    const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;
    return (number.negative && !isZero ? "-" : "") + whole + (fraction.empty() ? "" : ".") +
        fraction;
}

std::string WriteReal(double value, int significantDigits, std::string_view format)
{
    // Infinity and NaN have no exponent for ToDecimal to read.
    if (!std::isfinite(value))
        return fmt::format("{}", value);
    return Write(ToDecimal(value, significantDigits), ReadStyle(format));
}

} // namespace

std::string FormatArgument::Text(std::string_view numberFormat) const
{
    if (const auto* integer = std::get_if<BigInt>(&value)) {
        if (numberFormat.empty())
            return integer->ToString();
        return Write({integer->Sign() < 0, integer->Abs().ToString()}, ReadStyle(numberFormat));
    }
    if (const auto* single = std::get_if<float>(&value))
        return WriteReal(static_cast<double>(*single), floatDigits, numberFormat);
    if (const auto* real = std::get_if<double>(&value))
        return WriteReal(*real, doubleDigits, numberFormat);
    return std::get<std::string>(value);
}

std::string FormatNumber(const FormatArgument& number, std::string_view numberFormat)
{
    return number.Text(numberFormat);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string result;
    while (!pattern.empty()) {
        const auto close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            const auto inside = pattern.substr(1, close - 1);
            const auto colon = inside.find(':');
            // For "{{0}}" the inside is "{0", which is no index, so the braces fall through to the
            // literal branch below.
            const int index = TryParseInt(inside.substr(0, colon)).value_or(-1);
            if (index >= 0 && index < std::ssize(arguments)) {
                result += arguments[index].Text(
                    colon == std::string_view::npos ? "" : inside.substr(colon + 1));
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        result += pattern.front();
        // At least one character goes in each pass, so the loop ends. An argument's text is added
        // to the result and not to the pattern, so braces in it are not read again.
        pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
    return result;
}
