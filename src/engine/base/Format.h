#pragma once

#include "engine/base/BigInt.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// One value for a placeholder: a text, a number, or an enumeration member shown by its name.
class FormatArgument {
public:
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(BigInt number) : value(std::move(number)) {}
    FormatArgument(std::integral auto number) : value(BigInt(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    FormatArgument(Enum member) : value(ToString(member))
    {
    }

    std::string Text(std::string_view numberFormat) const;

private:
    std::variant<std::string, BigInt, float, double> value;
};

/// A number as text, whatever the system locale. A float counts with 7 significant digits and a
/// double with 15; halves round away from zero.
///   ""       as many decimals as it has          "D2"      whole, at least 2 digits
///   "F1"     exactly 1 decimal                   "N0"      as F0, with "," between thousands
///   "0.0##"  1 to 3 decimals; "00" pads the whole part and "#,##0" groups it
std::string FormatNumber(const FormatArgument& number, std::string_view numberFormat = {});

/// Replaces each "{0}" or "{0:F1}" by that argument; "{{" and "}}" are braces. A placeholder
/// without an argument stays as it is, so a faulty translation shows instead of failing.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments)
{
    return FormatList(
        pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}
