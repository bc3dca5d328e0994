/*
 * Turns records into JSON and back by recursion over their types: `Write` builds a new value,
 * while `Reader` fills one that exists. Both learn a record's fields from `ForEachField`, so a
 * record needs a described field list and no code of its own. What a read does not recognise,
 * whether a field or an enumeration key, is set aside in the record's `unknownFields` and added
 * again by `Write`, unless `UnknownKeys::Refuse` is asked for. A change to how one side treats a
 * type must therefore be matched on the other.
 */
#pragma once

#include "core/types/Enumeration.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Parse.h"
#include "player/records/RecordStorage.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

/// Writes and reads the values that records are made of, by their types and field lists.
namespace StoredJson {

// Holds where the type's field list has been seen, so `RecordFields.h` must be included before a
// record is written or read.
template <class T>
concept Described = boost::describe::has_describe_members<T>::value;
template <class T>
concept Dictionary = requires { typename T::mapped_type; };
// A text is a range of characters as well, and is left out here so that it is stored whole and not
// letter by letter.
template <class T>
concept List = std::ranges::range<T> && !Dictionary<T> && !std::same_as<T, std::string>;
/// A dictionary whose keys are the members of an enumeration, to which a newer version may add.
template <class T>
concept EnumKeyed = Dictionary<T> && E::Enumeration<typename T::key_type>;

/// Calls `visit(name, pointer to member)` for each field in turn.
template <Described T, class Visitor>
void ForEachField(Visitor visit)
{
    // Follows the order of the field list, which is thus the order of the keys that `Write` puts
    // out.
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
        [&](auto field) { visit(std::string_view(field.name), field.pointer); });
}

// The reverse of `Reader::ParseKey`: the number 3 becomes "3", and an enumeration member its name.
template <class Key>
std::string KeyText(const Key& key)
{
    if constexpr (E::Enumeration<Key>)
        return E::ToString(key);
    else if constexpr (std::integral<Key>)
        return std::to_string(key);
    else
        return key;
}

/// With `Refuse`, leaves out the fields that were kept unknown, so that a `Refuse` read takes it.
template <class T>
Json Write(const T& value, UnknownKeys unknownKeys = UnknownKeys::Keep)
{
    if constexpr (Described<T>) {
        Json::Object members;
        const UnknownFields& unknown = value.unknownFields;
        ForEachField<T>([&](auto name, auto field) {
            Json written = Write(value.*field, unknownKeys);
            if constexpr (EnumKeyed<std::remove_cvref_t<decltype(value.*field)>>) {
                // Puts back the entries that a read set aside under this field's name, after the
                // known ones. Without this a save would lose what a newer version had added to the
                // dictionary.
                if (const Json::Object* kept = unknown.FindEntriesOf(name);
                    kept && unknownKeys == UnknownKeys::Keep)
                    written.AsObject().insert(written.AsObject().end(), kept->begin(), kept->end());
            }
            members.emplace_back(name, std::move(written));
        });
        // Unknown fields go last, so the described ones keep their order.
        if (unknownKeys == UnknownKeys::Keep)
            members.insert(members.end(), unknown.fields.begin(), unknown.fields.end());
        return members;
    } else if constexpr (Dictionary<T>) {
        Json::Object entries;
        for (const auto& [key, entry] : value)
            entries.emplace_back(KeyText(key), Write(entry, unknownKeys));
        return entries;
    } else if constexpr (List<T>) {
        Json::Array elements;
        for (const auto& element : value)
            elements.push_back(Write(element, unknownKeys));
        return elements;
    } else if constexpr (E::Enumeration<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::same_as<T, BigInt>) {
        return value.ToString();
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToIsoString();
    } else {
        return value;
    }
}

/// Reads over values that already hold their defaults. A fault throws, and `Path` tells where.
class Reader {
public:
    explicit Reader(UnknownKeys unknownKeys) : unknownKeys(unknownKeys) {}

    // Empty once a read has finished. After a throw it still leads to the value at fault, such as
    // `/characterDict/x/level`, and `FromJson` puts it in the message.
    const std::string& Path() const { return path; }

    void Read(const Json& json, bool& value) { value = json.AsBool(); }
    void Read(const Json& json, int& value) { value = json.AsInt(); }
    void Read(const Json& json, float& value) { value = json.AsFloat(); }
    void Read(const Json& json, std::string& value) { value = json.AsString(); }
    void Read(const Json& json, BigInt& value) { value = BigInt::Parse(json.AsString()); }
    void Read(const Json& json, DateTime& value) { value = DateTime::Parse(json.AsString()); }

    template <E::Enumeration T>
    void Read(const Json& json, T& value)
    {
        // A JSON number is made a text first, so that the number 2, the text "2" and the member's
        // name all go through `ParseKey`.
        value = ParseKey<T>(json.IsString() ? json.AsString() : std::to_string(json.AsInt()));
    }

    template <Described T>
    void Read(const Json& json, T& value)
    {
        // Goes by the stored keys and not by the fields, so a field that is absent is not touched
        // and keeps its default.
        for (const auto& [key, member] : json.AsObject()) {
            bool known = false;
            ForEachField<T>([&](std::string_view name, auto field) {
                // Ends this visit only; the remaining fields are still visited, but their names do
                // not match.
                if (name != key)
                    return;
                known = true;
                using Field = std::remove_cvref_t<decltype(value.*field)>;
                // Such a dictionary can hold keys that this version lacks. They are gathered on
                // the side and moved to `unknownFields` under the field's name, where `Write`
                // looks for them. With `Refuse`, the plain read below runs without that list.
                if constexpr (EnumKeyed<Field>) {
                    if (unknownKeys == UnknownKeys::Keep) {
                        Json::Object unknownEntries;
                        ReadAt(key, member, value.*field, &unknownEntries);
                        if (!unknownEntries.empty()) {
                            Json::Object& kept = value.unknownFields.EntriesOf(name);
                            kept.insert(kept.end(), std::make_move_iterator(unknownEntries.begin()),
                                std::make_move_iterator(unknownEntries.end()));
                        }
                        return;
                    }
                }
                ReadAt(key, member, value.*field);
            });
            if (known)
                continue;
            if (unknownKeys == UnknownKeys::Refuse)
                throw JsonError("there is no field \"" + key + '"');
            value.unknownFields.fields.emplace_back(key, member);
        }
    }

    /// Entries that the stored dictionary lacks stay. With `unknownEntries`, an entry whose key
    /// names no member of the key's enumeration is put there as it was read, not refused.
    template <Dictionary T>
    void Read(const Json& json, T& dictionary, Json::Object* unknownEntries = nullptr)
    {
        for (const auto& [key, stored] : json.AsObject()) {
            if constexpr (EnumKeyed<T>) {
                // Tested before the value is read, because the value under an unknown key may have
                // a form that this version cannot read either.
                if (unknownEntries && !TryParseKey<typename T::key_type>(key)) {
                    unknownEntries->emplace_back(key, stored);
                    continue;
                }
            }
            // Each entry starts from its type's own defaults and then replaces the one in the
            // dictionary whole. What a stored entry lacks is not taken from the entry that was
            // there.
            typename T::mapped_type entry{};
            ReadAt(key, stored, entry);
            dictionary[ParseKey<typename T::key_type>(key)] = std::move(entry);
        }
    }

    template <List T>
    void Read(const Json& json, T& list)
    {
        const Json::Array& elements = json.AsArray();
        // Unlike a dictionary, a list drops its defaults first, so a shorter stored list leaves
        // none of them behind.
        list = {};
        // A list that can grow takes the stored length. One of fixed size keeps its own: with
        // three places, five stored elements lose the last two, and two stored elements leave the
        // third place empty.
        if constexpr (requires { list.resize(0); })
            list.resize(elements.size());
        for (std::size_t at = 0; at < std::min(elements.size(), list.size()); ++at)
            ReadAt(std::to_string(at), elements[at], list[at]);
    }

private:
    // Lengthens the path for the time of one read: "/a" becomes "/a/b" and is then cut back. When
    // `Read` throws, the cut is skipped on purpose, as `Path` needs the full way down. `extra`
    // carries the list for unknown entries to the dictionary overload.
    template <class T, class... Extra>
    void ReadAt(const std::string& step, const Json& json, T& value, Extra... extra)
    {
        const std::size_t length = path.size();
        path += '/' + step;
        Read(json, value, extra...);
        path.resize(length);
    }

    /// The member that an enumeration key names by its name or its number, if there is one.
    template <E::Enumeration Key>
    static std::optional<Key> TryParseKey(const std::string& text)
    {
        // A number is turned into its member's name, so both spellings end in the same lookup.
        const auto number = TryParseInt(text);
        return E::TryParse<Key>(number ? E::ToString(static_cast<Key>(*number)) : text);
    }

    /// An enumeration member may be given by its name or by its number.
    template <class Key>
    static Key ParseKey(const std::string& text)
    {
        // Must understand the same spellings as `TryParseKey`, since the dictionary read asks that
        // one first and then relies on this one to succeed.
        if constexpr (E::Enumeration<Key>) {
            const auto number = TryParseInt(text);
            return E::Parse<Key>(number ? E::ToString(static_cast<Key>(*number)) : text);
        } else if constexpr (std::integral<Key>) {
            return ParseInt(text);
        } else {
            return text;
        }
    }

    UnknownKeys unknownKeys;
    // Has a slash before each step, and is empty at the record itself.
    std::string path;
};

} // namespace StoredJson
