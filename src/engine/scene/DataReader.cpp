/*
 * Walks a parsed JSON tree through small readers that know their own path. Load and Parse make the
 * root reader; indexing and Items derive further ones through At, which share the document. Typed
 * reads pass through Convert and Raw, so a missing or wrong value ends in Fail with the source and
 * path.
 */
#include "engine/scene/DataReader.h"

#include "engine/base/Assets.h"
#include "engine/base/Json.h"

#include <fmt/format.h>

struct DataReader::Document {
    Json root;
    std::string source;
};

namespace {

// Raw reports an absent value itself; this adds the place to errors of the wrong kind. Fail does
// not return, so the catch branch needs no result.
template <class Result>
Result Convert(const DataReader& place, Result (Json::*as)() const)
{
    try {
        return (place.Raw().*as)();
    } catch (const JsonError& error) {
        place.Fail(error.what());
    }
}

} // namespace

// `value` must point into the shared copy, not at the argument, which dies with the call.
// `document` is declared before `value` and is therefore set first.
DataReader::DataReader(Json root, std::string source)
    : document(std::make_shared<Document>(std::move(root), std::move(source))),
      value(&document->root)
{
}

DataReader DataReader::Load(std::string_view assetName)
{
    return Parse(Assets::Read(assetName), std::string(assetName));
}

DataReader DataReader::Parse(std::string_view text, std::string source)
{
    try {
        Json root = Json::Parse(text);
        return {std::move(root), std::move(source)};
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", source, error.what()));
    }
}

bool DataReader::Has(std::string_view key) const
{
    const Json* member = value ? value->Find(key) : nullptr;
    return member && !member->IsNull();
}

bool DataReader::IsNumber() const
{
    return value && value->IsNumber();
}

bool DataReader::IsString() const
{
    return value && value->IsString();
}

bool DataReader::IsList() const
{
    return value && value->IsArray();
}

bool DataReader::IsMap() const
{
    return value && value->IsObject();
}

DataReader DataReader::At(const Json* child, std::string childPath) const
{
    DataReader place;
    place.document = document;
    // A JSON null becomes an absent value here, so reads with a fallback treat both alike.
    place.value = child && !child->IsNull() ? child : nullptr;
    place.path = std::move(childPath);
    return place;
}

DataReader DataReader::operator[](std::string_view key) const
{
    // An absent place yields another absent place instead of an error: with no "a",
    // `data["a"]["b"].Int(3)` gives 3, and without the fallback the error names "a.b".
    if (value && !IsMap())
        Fail("expected a map");
    return At(value ? value->Find(key) : nullptr,
        path.empty() ? std::string(key) : (path + '.').append(key));
}

std::vector<DataReader> DataReader::Items() const
{
    std::vector<DataReader> items;
    if (value)
        for (const Json& item : Convert<const Json::Array&>(*this, &Json::AsArray))
            items.push_back(At(&item, fmt::format("{}[{}]", path, items.size())));
    return items;
}

std::vector<std::string> DataReader::Keys() const
{
    std::vector<std::string> keys;
    if (value)
        for (const auto& [key, member] : Convert<const Json::Object&>(*this, &Json::AsObject))
            if (!member.IsNull())
                keys.push_back(key);
    return keys;
}

bool DataReader::Bool() const
{
    return Convert(*this, &Json::AsBool);
}

int DataReader::Int() const
{
    return Convert(*this, &Json::AsInt);
}

float DataReader::Float() const
{
    return Convert(*this, &Json::AsFloat);
}

std::string DataReader::String() const
{
    return Convert(*this, &Json::AsString);
}

Vec2 DataReader::Vector() const
{
    if (IsNumber())
        return {Float(), Float()};
    // An absent value lands here too, and Raw then reports it as missing.
    if (!Raw().IsArray() || Raw().AsArray().size() != 2)
        Fail("expected [x, y] or a number");
    const std::vector<DataReader> items = Items();
    return {items[0].Float(), items[1].Float()};
}

Color DataReader::Colour() const
{
    if (const std::optional<Color> color = Color::Parse(String()))
        return *color;
    Fail("expected a colour such as \"#FFAA00\"");
}

void DataReader::Fail(std::string_view problem) const
{
    // Reads like "level.json: waves[1].speed: is missing"; at the root the path and its colon drop
    // out.
    throw AssetError(fmt::format("{}: {}{}{}", Source(), path, path.empty() ? "" : ": ", problem));
}

const Json& DataReader::Raw() const
{
    if (!value)
        Fail("is missing");
    return *value;
}

const std::string& DataReader::Source() const
{
    static const std::string none = "(no file)";
    return document ? document->source : none;
}
