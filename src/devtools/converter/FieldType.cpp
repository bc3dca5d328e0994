/*
 * Finds the type that a name or a member list stands for, and reads texts as that type. Named and
 * WithMembers search two fixed lists, one of primitives and one of enumerations. Parse sends a
 * single value, or each piece of a list, through ParseValue, which turns the empty result of
 * TryParseValue into the exception that callers catch.
 */
#include "devtools/converter/FieldType.h"

#include "devtools/converter/Enumerations.h"
#include "engine/base/Parse.h"

#include <ostream>

namespace {

using Kind = FieldType::Kind;

// Names are in lower case because Named lowers its argument before comparing. A plain "string"
// needs no entry, being what a default FieldType is.
const std::vector<FieldType>& Primitives()
{
    static const std::vector<FieldType> types = {{"string[]", Kind::String, true},
        {"int", Kind::Int}, {"int[]", Kind::Int, true}, {"float", Kind::Float},
        {"float[]", Kind::Float, true}, {"double", Kind::Double}, {"biginteger", Kind::BigInteger},
        {"biginteger[]", Kind::BigInteger, true}, {"bool", Kind::Bool}};
    return types;
}

const std::vector<FieldType>& Enumerations()
{
// Makes one entry for each name in SHEET_ENUMERATIONS, such as "E+Rarity", so a new enumeration is
// added there and not here.
#define TYPE_OF(Name) {"E+" #Name, Kind::Enumeration, false, MembersOf(E::Name{})},
    static const std::vector<FieldType> types = {SHEET_ENUMERATIONS(TYPE_OF)};
#undef TYPE_OF
    return types;
}

/// JSON has no way to write an infinity.
template <class T>
std::optional<Json> Finite(std::optional<T> number)
{
    // An infinity or NaN becomes an empty result and is refused like any text that is no number.
    return number && std::isfinite(*number) ? std::optional<Json>(*number) : std::nullopt;
}

std::optional<Json> TryParseValue(const FieldType& type, std::string_view text)
{
    switch (type.kind) {
    case Kind::String:
        return Json(text);
    case Kind::Int:
        return TryParseInt(text);
    case Kind::Float:
        return Finite(TryParseFloat(text));
    case Kind::Double:
        return Finite(TryParseDouble(text));
    case Kind::BigInteger:
        return BigInt::TryParse(text);
    case Kind::Bool:
        // Blanks around the word and its letter case do not matter, so " TRUE " is true, but "1"
        // and "yes" are refused.
        if (const std::string word = ToLower(Trim(text)); word == "true" || word == "false")
            return Json(word == "true");
        break;
    case Kind::Enumeration:
        // An enumeration is stored as its number. A text that names no member may still be an
        // integer, which is taken without checking that a member has it.
        if (const auto number = E::NumberIn(type.members, Trim(text)))
            return Json(*number);
        return TryParseInt(text);
    }
    return std::nullopt;
}

Json ParseValue(const FieldType& type, std::string_view text)
{
    if (auto value = TryParseValue(type, text))
        return *std::move(value);
    throw std::invalid_argument(fmt::format("\"{}\" cannot be read as {}", text, type.name));
}

} // namespace

FieldType FieldType::Named(std::string_view name)
{
    FieldType type;
    if (const auto primitive = std::ranges::find(Primitives(), ToLower(name), &FieldType::name);
        primitive != Primitives().end())
        type = *primitive;
    // Enumerations are compared with their letter case: "INT" is found above, but "e+rarity" is
    // not found here and stays a string.
    if (const auto enumeration = std::ranges::find(Enumerations(), name, &FieldType::name);
        enumeration != Enumerations().end())
        type = *enumeration;
    // Keeps the designer's own spelling for the failure messages, also for a name that matched
    // nothing.
    type.name = name;
    return type;
}

FieldType FieldType::WithMembers(std::span<const E::Member> members)
{
    for (const FieldType& type : Enumerations()) {
        // Compares where the lists lie, not what they hold, so it finds an enumeration only if
        // MembersOf gives the same storage each time.
        if (type.members.data() == members.data())
            return type;
    }
    return {.name = "enumeration", .kind = Kind::Enumeration, .members = members};
}

Json FieldType::Parse(std::string_view text) const
{
    if (!isArray)
        return ParseValue(*this, text);
    Json::Array elements;
    // One bad piece refuses the whole list: "1,x,3" as int[] throws at "x" and gives no elements.
    for (const std::string& piece : Split(text, ','))
        elements.push_back(ParseValue(*this, piece));
    return elements;
}

void FieldType::ReportFailure(std::ostream& out, std::string_view cause) const
{
    out << "Failed.Check Data Type : " << name << '\n' << cause << '\n';
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower) {
        // Bytes outside A to Z stay as they are, so UTF-8 text survives and the locale plays no
        // part.
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}
