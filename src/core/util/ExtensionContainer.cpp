/*
 * Turns numbers into short text, chart cells into lists, and percentages into yes or no. The list
 * parsers share one helper and differ only in the function that reads a piece. Chance comes either
 * from the game's shared generator or from a fresh one made from a seed, which leaves the shared
 * one untouched.
 */
#include "core/util/ExtensionContainer.h"

#include "engine/base/Log.h"
#include "engine/base/Parse.h"

#include <cmath>
#include <limits>

namespace ExtensionContainer {

namespace {

/// Counts like the columns of a spreadsheet: A for thousands, Z, AA, AB and so on without end.
std::string UnitLetters(std::size_t powerOfThousand)
{
    constexpr std::size_t alphabet = 26;
    std::string letters;
    // There is no zero digit, hence the minus one: 26 gives Z, and 28 gives B, then A in front, so
    // AB.
    for (auto left = powerOfThousand; left > 0; left = (left - 1) / alphabet)
        letters.insert(0, 1, static_cast<char>('A' + (left - 1) % alphabet));
    return letters;
}

template <class Number>
std::vector<Number> ParseList(std::string_view text, Number (*parse)(std::string_view))
{
    std::vector<Number> numbers;
    // One bad piece throws and the whole list is lost: "1,,2" gives no numbers at all.
    for (const std::string& piece : Split(text, ','))
        numbers.push_back(parse(piece));
    return numbers;
}

} // namespace

std::string ToShortString(const BigInt& value)
{
    const std::string digits = value.Abs().ToString();
    // 1234567 has 7 digits, so the power is 2 and one digit stays whole: "1", then "23", then "B".
    const std::size_t powerOfThousand = (digits.size() - 1) / 3;
    if (powerOfThousand == 0)
        return digits;
    const std::size_t whole = digits.size() - 3 * powerOfThousand;
    return digits.substr(0, whole) + '.' + digits.substr(whole, 2) + UnitLetters(powerOfThousand);
}

bool IsNullOrEmpty(std::string_view text)
{
    return text.empty() || text == "null" || text == "NULL";
}

std::vector<std::string> ParseArrayStr(std::string_view text)
{
    std::string packed(text);
    std::erase(packed, ' ');
    return Split(packed, ',');
}

std::vector<int> ParseArrayInt(std::string_view text)
{
    return ParseList(text, ParseInt);
}
std::vector<float> ParseArrayFloat(std::string_view text)
{
    return ParseList(text, ParseFloat);
}
std::vector<BigInt> ParseArrayBigInt(std::string_view text)
{
    return ParseList(text, BigInt::Parse);
}

bool CheckChance0100(float percent)
{
    // Without the first test, a roll of exactly 0 would pass a chance of 0.
    return percent > 0 && Random::Game().Range(0.0f, 100.0f) <= percent;
}

bool CheckRandom100(float percent, int seed)
{
    return percent > 0 && GetRandomValue(seed, 0, 100) <= percent;
}

float GetRandomValue(int seed, float min, float max)
{
    // The same seed gives the same share in every range, so two checks with one seed are not
    // independent.
    const auto share = static_cast<double>(Random(static_cast<std::uint64_t>(seed)).Value());
    return static_cast<float>(std::lerp(static_cast<double>(min), static_cast<double>(max), share));
}

bool CanSelect(std::size_t size, int count)
{
    // Compares by value across signedness. A negative count passes, and `GetRandomElements` then
    // draws nothing.
    if (std::cmp_less_equal(count, size))
        return true;
    Log::Warning("The count of elements to select cannot be greater than the total number of "
                 "elements in the list.");
    return false;
}

int ToInt(float value)
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return Truncate(std::nearbyint(value));
}

int Truncate(float value)
{
    if (std::isnan(value))
        return 0;
    // The bounds are doubles because a float cannot hold 2147483647 and would round it up, past
    // the range of int.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(static_cast<double>(value), lowest, highest));
}

bool IsEquals(float a, float b)
{
    // The tolerance grows with the larger operand: around 1000000 it is about 1. The tiny floor is
    // there for two zeros, which the strict comparison would otherwise call different.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                 8 * std::numeric_limits<float>::denorm_min());
}

Color GetColor(std::string_view text)
{
    return Color::Parse(text).value_or(Color::White);
}

} // namespace ExtensionContainer
