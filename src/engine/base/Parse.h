#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so the empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

// The number readers accept a sign and surrounding white space, and ignore the system locale.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// These throw std::invalid_argument for a text that is no such number.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
