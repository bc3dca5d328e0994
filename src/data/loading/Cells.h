#pragma once

#include "core/types/Enumeration.h"
#include "engine/base/Json.h"

#include <string>
#include <vector>

/// One field of a row, to and from its two forms: a typed JSON value, and the text of a chart's
/// cell. A value that does not fit its field throws.
namespace Cells {

void FromJson(const Json& json, std::string& field);
void FromJson(const Json& json, int& field);
void FromJson(const Json& json, float& field);
void FromJson(const Json& json, BigInt& field);

/// By the member's name or its number.
template <E::Enumeration T>
void FromJson(const Json& json, T& field)
{
    field = json.IsString() ? E::Parse<T>(json.AsString()) : static_cast<T>(json.AsInt());
    if (!E::IsDefined(field))
        E::RefuseName(json.Dump());
}

template <class T>
void FromJson(const Json& json, std::vector<T>& field)
{
    for (const Json& element : json.AsArray())
        FromJson(element, field.emplace_back());
}

void FromText(std::string_view cell, std::string& field);
void FromText(std::string_view cell, int& field);
void FromText(std::string_view cell, float& field);
void FromText(std::string_view cell, BigInt& field);
void FromText(std::string_view cell, std::vector<std::string>& field);
void FromText(std::string_view cell, std::vector<int>& field);
void FromText(std::string_view cell, std::vector<float>& field);
void FromText(std::string_view cell, std::vector<BigInt>& field);

template <E::Enumeration T>
void FromText(std::string_view cell, T& field)
{
    field = E::Parse<T>(cell);
}

template <class T>
Json ToJson(const T& field)
{
    if constexpr (E::Enumeration<T>)
        return E::ToString(field);
    else
        return field;
}

template <class T>
Json ToJson(const std::vector<T>& field)
{
    return Json::Array(field.begin(), field.end());
}

/// The cell that holds a typed value.
std::string ToText(const Json& value);

} // namespace Cells
