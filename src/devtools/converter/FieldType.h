#pragma once

#include "core/types/Enumeration.h"
#include "engine/base/Json.h"

#include <iosfwd>

/// What a cell's text is read as.
struct FieldType {
    enum class Kind { String, Int, Float, Double, BigInteger, Bool, Enumeration };

    std::string name = "string";
    Kind kind = Kind::String;
    bool isArray = false; ///< The text is split at its commas.
    std::span<const E::Member> members = {};

    /// The type that a sheet's type cell names: "int[]" in any letter case, or an enumeration such
    /// as "E+Rarity". Any other name stands for a string.
    static FieldType Named(std::string_view name);
    static FieldType WithMembers(std::span<const E::Member> members);
    /// The type of a C++ field. A boolean, like any type not listed below, counts as a string.
    template <class T>
    static FieldType Of();

    /// Throws std::invalid_argument for a text that is no value of this type.
    Json Parse(std::string_view text) const;
    /// Tells the designer that `Parse` refused a text.
    void ReportFailure(std::ostream& out, std::string_view cause) const;
};

/// Lowers the ASCII letters.
std::string ToLower(std::string_view text);

template <class T>
FieldType FieldType::Of()
{
    if constexpr (E::Enumeration<T>)
        return WithMembers(MembersOf(T{}));
    else if constexpr (std::same_as<T, int>)
        return Named("int");
    else if constexpr (std::same_as<T, float>)
        return Named("float");
    else if constexpr (std::same_as<T, double>)
        return Named("double");
    else if constexpr (std::same_as<T, BigInt>)
        return Named("BigInteger");
    else if constexpr (std::same_as<T, std::vector<std::string>>)
        return Named("string[]");
    else if constexpr (std::same_as<T, std::vector<int>>)
        return Named("int[]");
    else if constexpr (std::same_as<T, std::vector<float>>)
        return Named("float[]");
    else if constexpr (std::same_as<T, std::vector<BigInt>>)
        return Named("BigInteger[]");
    else
        return {};
}
