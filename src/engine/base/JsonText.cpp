// Reading and writing the text of a Json value.
#include "engine/base/Json.h"

#include "engine/base/Parse.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

/// The parser refuses an integer that overflows its floating-point type, so it gets the widest.
using Syntax = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
    std::uint64_t, long double>;

/// Builds a value from the parser's events, which alone carry the digits of a long integer.
class Builder final : public nlohmann::json_sax<Syntax> {
public:
    // Filled when the outermost value is complete; until then it is null.
    Json result;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    bool number_unsigned(std::uint64_t number) override { return Put(number); }
    bool number_float(long double number, const std::string& text) override
    {
        // An integer too long for 64 bits arrives as a float event, but its text still has every
        // digit. So the integer reading comes first, and a text with a fraction goes on to the
        // next attempt.
        if (const auto integer = BigInt::TryParse(text))
            return Put(*integer);
        if (const auto real = TryParseDouble(text))
            return Put(*real);
        // Reached when the text gave no double. Too large a number is an error, while one too
        // small for a double is narrowed, which can make it zero.
        if (std::abs(number) > static_cast<long double>(std::numeric_limits<double>::max()))
            throw JsonError(fmt::format("the number {} is too large", text));
        return Put(static_cast<double>(number));
    }
    bool string(std::string& text) override { return Put(text); }
    bool binary(binary_t&) override { return false; }

    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool end_object() override { return Close(); }
    bool key(std::string& name) override
    {
        // The null holds the place of the value, which Put writes into the last member when its
        // event comes. Names are not compared, so a repeated one is appended as well.
        open.back().AsObject().emplace_back(name, Json());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Syntax::exception& error) override
    {
        const std::string_view message = error.what();
        // Cuts off the library's tag in front, "[json.exception...] ", and leaves the description.
        // Throwing here ends the parse at once.
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    /// Values are copied and destroyed recursively, so hostile nesting must not reach them.
    static constexpr std::size_t deepestNesting = 200;

    // Places a finished value: as the result when no container is open, otherwise at the end of
    // the innermost array or in the member that key has just added.
    bool Put(Json value)
    {
        if (open.empty())
            result = std::move(value);
        else if (open.back().IsArray())
            open.back().AsArray().push_back(std::move(value));
        else
            open.back().AsObject().back().second = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        // Checked before the push, so 200 open containers are accepted and the 201st is refused.
        if (open.size() == deepestNesting)
            throw JsonError("the values are nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        // The container must leave the stack before Put runs, because Put takes the last open one
        // for the parent.
        Json container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    // Containers begun but not yet ended, the outermost first. Each joins its parent only when it
    // closes. For {"a":[1]} the object and the array are pushed, 1 goes into the array, the first
    // Close moves the array into "a", and the second moves the object into result.
    std::vector<Json> open;
};

// Appends to one text while walking the value recursively; depth counts the containers around the
// current position.
struct Writer {
    int indent = 0;
    int depth = 0;
    std::string text;

    void Write(const Json& json)
    {
        // IsInteger must be asked before IsNumber, which is true for integers as well and would
        // send them through a double. Infinity and NaN, which JSON cannot express, end up as null.
        if (json.IsArray())
            WriteItems('[', json.AsArray(), ']');
        else if (json.IsObject())
            WriteItems('{', json.AsObject(), '}');
        else if (json.IsString())
            WriteString(json.AsString());
        else if (json.IsBool())
            text += json.AsBool() ? "true" : "false";
        else if (json.IsInteger())
            text += json.AsBigInt().ToString();
        else if (json.IsNumber() && std::isfinite(json.AsDouble()))
            // A zero goes without its sign: "-0" would read back as the whole number 0.
            text += json.AsDouble() == 0 ? "0" : fmt::format("{}", json.AsDouble());
        else
            text += "null";
    }

    // This overload lets WriteItems serve arrays and objects alike.
    void Write(const Json::Object::value_type& member)
    {
        WriteString(member.first);
        text += indent > 0 ? ": " : ":";
        Write(member.second);
    }

    /// Bytes that are not UTF-8 are replaced, so that what is written can always be read.
    void WriteString(const std::string& value)
    {
        const auto isPlain = [](unsigned char c) {
            return c >= ' ' && c <= '~' && c != '"' && c != '\\';
        };
        // Printable ASCII without quotes or backslashes is copied as it is, the empty text
        // included. The rest goes to the library, which escapes what it must and leaves valid
        // UTF-8 readable.
        if (std::ranges::all_of(value, isPlain))
            text.append(1, '"').append(value).append(1, '"');
        else
            text += nlohmann::json(value).dump(
                -1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    template <class Item>
    void WriteItems(char opening, const std::vector<Item>& items, char closing)
    {
        text += opening;
        ++depth;
        for (const Item& item : items) {
            // Compares addresses and not values, so an item equal to the first still gets its
            // comma.
            if (&item != &items.front())
                text += ',';
            BreakLine();
            Write(item);
        }
        // Lowered before the last break, so the closing bracket lines up with the line that opened
        // it. An empty container stays "[]" or "{}" even when indented.
        --depth;
        if (!items.empty())
            BreakLine();
        text += closing;
    }

    void BreakLine()
    {
        if (indent > 0)
            text.append(1, '\n').append(static_cast<std::size_t>(indent) * depth, ' ');
    }
};

} // namespace

Json Json::Parse(std::string_view text)
{
    Builder builder;
    // The returned flag is not needed, since parse_error reports a fault by throwing.
    Syntax::sax_parse(text.data(), text.data() + text.size(), &builder);
    // A member is not moved out on return by itself; without the move the whole tree would be
    // copied.
    return std::move(builder.result);
}

std::string Json::Dump(int indent) const
{
    Writer writer{indent};
    writer.Write(*this);
    return std::move(writer.text);
}
