/*
 * Holds a JSON value as one variant: the constructors choose the alternative, and the As methods
 * hand it out or throw through Refuse. Numbers have two alternatives, BigInt and double, and the
 * number accessors cross between them where the value allows it. Members lie in a vector, which
 * Find searches from the front; At and the Get methods build on Find.
 */
#include "engine/base/Json.h"

#include "engine/base/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(BigInt integer) : value(std::move(integer)) {}
// Going through the shortest text stores 0.1f as the double 0.1. Plain widening would store
// 0.10000000149 and more, and Dump would show those digits.
Json::Json(float number)
    : value(TryParseDouble(fmt::format("{}", number)).value_or(static_cast<double>(number)))
{
}
Json::Json(double number) : value(number) {}
// Without this overload a literal would take the built-in conversion from pointer to bool and be
// stored as true.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array elements) : value(std::move(elements)) {}
Json::Json(Object members) : value(std::move(members)) {}

Json::Json(const Json& other) = default;
// Being noexcept lets a growing Array or Object move its elements instead of copying whole trees.
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

void Json::Refuse(std::string_view kind) const
{
    // Containers are named by kind alone, since Dump would put all their contents into the
    // message.
    const std::string found = IsArray() ? "an array" : IsObject() ? "an object" : Dump();
    throw JsonError(fmt::format("expected {} but found {}", kind, found));
}

template <class T>
const T& Json::As(std::string_view kind) const
{
    if (const T* held = std::get_if<T>(&value))
        return *held;
    // Refuse does not return, so no path leaves here without a value.
    Refuse(kind);
}

bool Json::IsNull() const
{
    return std::holds_alternative<std::monostate>(value);
}
bool Json::IsBool() const
{
    return std::holds_alternative<bool>(value);
}
bool Json::IsInteger() const
{
    return std::holds_alternative<BigInt>(value);
}
bool Json::IsNumber() const
{
    return IsInteger() || std::holds_alternative<double>(value);
}
bool Json::IsString() const
{
    return std::holds_alternative<std::string>(value);
}
bool Json::IsArray() const
{
    return std::holds_alternative<Array>(value);
}
bool Json::IsObject() const
{
    return std::holds_alternative<Object>(value);
}

bool Json::AsBool() const
{
    return As<bool>("true or false");
}

int Json::AsInt() const
{
    const BigInt integer = AsBigInt();
    if (!integer.FitsInt())
        Refuse("a 32-bit whole number");
    return integer.ToInt();
}

BigInt Json::AsBigInt() const
{
    // A real without a fraction counts as whole: 3.0 is read as 3, while 2.5 and NaN fail the
    // comparison and are refused below. AsInt relies on this too.
    if (const auto* real = std::get_if<double>(&value); real && *real == std::trunc(*real))
        return BigInt::FromDouble(*real);
    return As<BigInt>("a whole number");
}

float Json::AsFloat() const
{
    // From here on a number would round to infinity.
    constexpr double floatOverflow = 0x1.ffffffp127;
    // A double slightly above the largest float still rounds down to it. The clamp brings such a
    // number into range before the cast, because converting a value outside the range of float is
    // undefined.
    constexpr auto largest = static_cast<double>(std::numeric_limits<float>::max());
    const double number = AsDouble();
    if (std::abs(number) >= floatOverflow)
        Refuse("a single-precision number");
    return static_cast<float>(std::clamp(number, -largest, largest));
}

double Json::AsDouble() const
{
    // An integer too long for a double loses its last digits here; AsBigInt keeps them.
    return IsInteger() ? AsBigInt().ToDouble() : As<double>("a number");
}

const std::string& Json::AsString() const
{
    return As<std::string>("a text");
}
const Json::Array& Json::AsArray() const
{
    return As<Array>("an array");
}
const Json::Object& Json::AsObject() const
{
    return As<Object>("an object");
}

Json::Array& Json::AsArray()
{
    // As gives only const access, so the kind is checked here first, which makes the failure a
    // JsonError and not the variant's own exception.
    if (!IsArray())
        Refuse("an array");
    return std::get<Array>(value);
}

Json::Object& Json::AsObject()
{
    if (!IsObject())
        Refuse("an object");
    return std::get<Object>(value);
}

const Json* Json::Find(std::string_view name) const
{
    if (const auto* members = std::get_if<Object>(&value)) {
        // The first match wins if a name occurs twice. The pointer returned leads into the vector,
        // so appending a member can invalidate it.
        for (const auto& [key, member] : *members) {
            if (key == name)
                return &member;
        }
    }
    return nullptr;
}

const Json& Json::At(std::string_view name) const
{
    if (const Json* member = Find(name))
        return *member;
    throw JsonError(fmt::format("the member \"{}\" is missing", name));
}

void Json::Set(std::string_view name, Json member)
{
    if (IsNull())
        value = Object();
    // A replaced member keeps its place in the order. For a value that is neither null nor an
    // object, AsObject throws.
    for (auto& [key, existing] : AsObject()) {
        if (key == name) {
            existing = std::move(member);
            return;
        }
    }
    AsObject().emplace_back(name, std::move(member));
}

void Json::Add(Json element)
{
    if (IsNull())
        value = Array();
    AsArray().push_back(std::move(element));
}

bool Json::Get(std::string_view name, bool fallback) const
{
    // The fallback covers absence alone: a member that is present but null or of another kind
    // throws. A value that is no object has no members, so it gives the fallback.
    const Json* member = Find(name);
    return member ? member->AsBool() : fallback;
}

int Json::Get(std::string_view name, int fallback) const
{
    const Json* member = Find(name);
    return member ? member->AsInt() : fallback;
}

float Json::Get(std::string_view name, float fallback) const
{
    const Json* member = Find(name);
    return member ? member->AsFloat() : fallback;
}

// The fallback is a const char* because a literal would otherwise prefer the bool overload to one
// taking a string class.
std::string Json::Get(std::string_view name, const char* fallback) const
{
    const Json* member = Find(name);
    return member ? member->AsString() : fallback;
}

bool Json::operator==(const Json& other) const
{
    // An integer and a real are compared as doubles, so 1 equals 1.0. Two integers are compared
    // digit for digit. Arrays and objects come back here for each element, and the order of
    // members counts.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsDouble() == other.AsDouble();
    return value == other.value;
}

std::ostream& operator<<(std::ostream& stream, const Json& json)
{
    return stream << json.Dump();
}
