#pragma once

#include "engine/base/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Json;

/// A place in an authored JSON document, cheap to copy and to keep. A value of the wrong kind, or
/// an absent one read without a fallback, throws an `AssetError` that names the file and the key.
///
///     radius = data["radius"].Float();
///     tint = data["color"].Colour(Color::White);
class DataReader {
public:
    /// An absent value.
    DataReader() = default;
    DataReader(Json document, std::string source);

    static DataReader Load(std::string_view assetName);
    /// `source` stands for the file's name in errors.
    static DataReader Parse(std::string_view text, std::string source);

    bool Exists() const { return value != nullptr; }
    bool Has(std::string_view key) const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsMap() const;

    /// A member, which may be absent.
    DataReader operator[](std::string_view key) const;
    /// A list's elements and a map's keys, as written; none when absent.
    std::vector<DataReader> Items() const;
    std::vector<std::string> Keys() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string String() const;
    /// `[x, y]`, or one number for both.
    Vec2 Vector() const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Color Colour() const;

    bool Bool(bool fallback) const { return value ? Bool() : fallback; }
    int Int(int fallback) const { return value ? Int() : fallback; }
    float Float(float fallback) const { return value ? Float() : fallback; }
    std::string String(std::string_view fallback) const
    {
        return value ? String() : std::string(fallback);
    }
    Vec2 Vector(Vec2 fallback) const { return value ? Vector() : fallback; }
    Color Colour(Color fallback) const { return value ? Colour() : fallback; }

    /// Throws an `AssetError` about this place.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// The value itself, which must exist.
    const Json& Raw() const;
    /// The name of the file it came from.
    const std::string& Source() const;

private:
    struct Document;
    DataReader At(const Json* child, std::string childPath) const;

    std::shared_ptr<const Document> document;
    const Json* value = nullptr;
    std::string path;
};
