#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Color.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Small functions used throughout the game: amounts on screen, chart cells and chance.
namespace ExtensionContainer {

/// 1234567 is "1.23B": no sign, two decimals that are cut rather than rounded, and a letter for
/// each power of one thousand, going on from Z to AA. Amounts below 1000 show in full.
std::string ToShortString(const BigInt& value);

/// True for "", "null" and "NULL", which all mark an empty cell.
bool IsNullOrEmpty(std::string_view text);

/// Removes every space, then splits at each comma and keeps empty pieces.
std::vector<std::string> ParseArrayStr(std::string_view text);
// These throw std::invalid_argument for a piece that is empty or no number.
std::vector<int> ParseArrayInt(std::string_view text);
std::vector<float> ParseArrayFloat(std::string_view text);
std::vector<BigInt> ParseArrayBigInt(std::string_view text);

/// Rolls a chance given in percent.
bool CheckChance0100(float percent);
/// As CheckChance0100, but decided by the seed alone.
bool CheckRandom100(float percent, int seed);
float GetRandomValue(int seed, float min, float max);

/// Throws std::out_of_range for an empty list.
template <class List>
auto GetRandom(const List& list)
{
    if (std::empty(list))
        throw std::out_of_range("Cannot draw from an empty list");
    return Random::Game().Pick(list);
}

/// Warns, and answers false, when a list of that size cannot give `count` elements.
bool CanSelect(std::size_t size, int count);

/// `count` distinct elements in the order drawn; fewer when the list has fewer distinct ones, and
/// none when `count` exceeds its length.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int count)
{
    std::vector<T> drawn;
    if (!CanSelect(list.size(), count))
        return drawn;
    while (std::ssize(drawn) < count && !list.empty()) {
        drawn.push_back(GetRandom(list));
        std::erase(list, drawn.back());
    }
    return drawn;
}

/// The last element, or the default value for an empty list.
template <class T>
T GetLast(const std::vector<T>& list)
{
    return list.empty() ? T{} : list.back();
}

/// The nearest integer, halves to the even one. Saturates.
int ToInt(float value);
/// Drops the fraction. Saturates where a plain cast would be undefined.
int Truncate(float value);
/// Equal but for rounding error.
bool IsEquals(float a, float b);

template <class Number>
Number ToEnsurePositive(Number value)
{
    return std::max(Number{0}, value);
}

/// Reads "#fb6969"; white for a text that is no colour.
Color GetColor(std::string_view text);

} // namespace ExtensionContainer
