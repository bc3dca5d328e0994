#pragma once

#include "engine/base/BigInt.h"

#include <concepts>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Malformed JSON text, or a value of another kind than the one asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that is cheap to include. Objects keep the order of their members, and integers
/// keep every digit. An object is built as `Json::Object{{"name", "Ada"}, {"level", 3}}`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool flag);
    Json(BigInt integer);
    template <std::integral T>
    Json(T integer) : Json(BigInt(integer))
    {
    }
    /// Is written with the fewest digits that read back as the same float.
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Skips a byte-order mark. Throws JsonError with the line and column of a fault.
    static Json Parse(std::string_view text);
    /// Compact text, or indented by that many spaces a level.
    std::string Dump(int indent = 0) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each throws JsonError for a value of another kind, or one out of the type's range.
    bool AsBool() const;
    int AsInt() const;
    BigInt AsBigInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member of that name; null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// The member of that name. Throws JsonError when there is none.
    const Json& At(std::string_view name) const;
    /// Replaces or appends a member. A null value becomes an object first.
    void Set(std::string_view name, Json member);
    /// Appends an element. A null value becomes an array first.
    void Add(Json element);

    // For optional members: the fallback stands in for an absent one.
    bool Get(std::string_view name, bool fallback) const;
    int Get(std::string_view name, int fallback) const;
    float Get(std::string_view name, float fallback) const;
    std::string Get(std::string_view name, const char* fallback) const;

    bool operator==(const Json& other) const;
    friend std::ostream& operator<<(std::ostream& stream, const Json& json);

private:
    template <class T>
    const T& As(std::string_view kind) const;
    [[noreturn]] void Refuse(std::string_view kind) const;

    std::variant<std::monostate, bool, BigInt, double, std::string, Array, Object> value;
};
