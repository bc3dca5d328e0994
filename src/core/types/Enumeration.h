#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration in namespace E together with its member names. MEMBERS is a macro that
/// applies its argument to each name and number.
#define ENUMERATION(Name, MEMBERS)                                                                 \
    enum class Name : std::int32_t { MEMBERS(ENUMERATION_MEMBER) };                                \
    inline std::span<const Member> MembersOf(Name)                                                 \
    {                                                                                              \
        static constexpr Member members[] = {MEMBERS(ENUMERATION_NAME)};                           \
        return members;                                                                            \
    }
#define ENUMERATION_MEMBER(name, number) name = (number),
#define ENUMERATION_NAME(name, number) {#name, number},

namespace E {

struct Member {
    const char* name;
    std::int32_t number;
};

template <class T>
concept Enumeration = requires(T value) { MembersOf(value); };

std::string NameIn(std::span<const Member> members, std::int32_t number);
std::optional<std::int32_t> NumberIn(std::span<const Member> members, std::string_view name);
[[noreturn]] void RefuseName(std::string_view name);

/// The member's name, or the number of a value that is no member.
template <Enumeration T>
std::string ToString(T value)
{
    return NameIn(MembersOf(value), static_cast<std::int32_t>(value));
}

/// The member of exactly that name.
template <Enumeration T>
std::optional<T> TryParse(std::string_view name)
{
    const auto number = NumberIn(MembersOf(T{}), name);
    return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
}

/// As TryParse, but throws std::invalid_argument.
template <Enumeration T>
T Parse(std::string_view name)
{
    if (const auto value = TryParse<T>(name))
        return *value;
    RefuseName(name);
}

template <Enumeration T>
bool IsDefined(T value)
{
    return TryParse<T>(ToString(value)).has_value();
}

/// Every member in declaration order, which is not always the order of their numbers.
template <Enumeration T>
std::vector<T> Values()
{
    std::vector<T> values;
    for (const Member& member : MembersOf(T{}))
        values.push_back(static_cast<T>(member.number));
    return values;
}

} // namespace E
