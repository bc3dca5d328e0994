/*
 * Holds a record that has been read against the game's tables and its stated ranges. `Check` first
 * looks up the rows that the record names, then walks its described fields, going down through
 * dictionaries, lists and nested records with a slash-separated path that ends up in the message.
 * The first value that fails throws, so nothing after it is looked at. A compile-time match of
 * fields with ranges lets the walk use a range without testing that it is there. The tables must
 * have loaded before, since both the lookups and many of the bounds read them.
 */
#include "player/records/RecordChecks.h"

#include "data/Tables.h"
#include "player/records/RecordFields.h"
#include "player/records/RecordRanges.h"
#include "player/records/StoredJson.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace RecordChecks {

namespace {

using RecordRanges::FieldRange;
using RecordRanges::Range;

// Both parts make one sentence: an `account_level` of 0 gives "account_level is 0, below 1".
// `RecordStorage::FromJson` catches it and puts the record's name in front.
[[noreturn]] void Refuse(std::string_view field, const std::string& problem)
{
    throw JsonError(fmt::format("{} {}", field, problem));
}

// These exact types and no others, so a bool or an enumeration is no number here and must not be
// given a range.
template <class T>
concept Number = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, BigInt>;

/// Whether a value is a number, or a list or dictionary of them, which its field's range covers.
/// An item record inside has ranges of its own.
template <class T>
constexpr bool HoldsNumbers()
{
    if constexpr (Number<T>)
        return true;
    else if constexpr (StoredJson::Described<T>)
        return false;
    else if constexpr (StoredJson::Dictionary<T>)
        return HoldsNumbers<typename T::mapped_type>();
    else if constexpr (StoredJson::List<T>)
        return HoldsNumbers<std::ranges::range_value_t<T>>();
    else
        return false;
}

// False for keys that are texts or enumerations, since `std::integral` holds for neither.
template <class T>
constexpr bool HasNumberKeys()
{
    if constexpr (StoredJson::Dictionary<T>)
        return std::integral<typename T::key_type>;
    else
        return false;
}

// Null where the field has no range. It is constexpr because `IsEveryRangeStated` searches at
// compile time, while `CheckFields` uses it at run time.
template <class T>
constexpr const FieldRange* Find(std::string_view field)
{
    for (const FieldRange& range : RecordRanges::Of<T>::fields) {
        if (range.field == field)
            return &range;
    }
    return nullptr;
}

/// Every field that holds numbers has its range, and every range is of such a field.
template <class T>
constexpr bool IsEveryRangeStated()
{
    using Fields = boost::describe::describe_members<T, boost::describe::mod_public>;
    // Counts the fields that found a range. A range with a misspelt field name matches none, and a
    // second range for one field is never found, so in both cases the count falls short of the
    // size of the list.
    std::size_t matched = 0;
    bool stated = true;
    boost::mp11::mp_for_each<Fields>([&](auto member) {
        using Field = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
        const FieldRange* range = Find<T>(member.name);
        if (range)
            ++matched;
        if constexpr (HoldsNumbers<Field>() || HasNumberKeys<Field>()) {
            // Values and keys are matched separately: `presetDict` holds texts under whole
            // numbers, so it must state keys but no values, while `stage_clear_dict` must state
            // both.
            stated = stated && range && range->values.has_value() == HoldsNumbers<Field>() &&
                range->keys.has_value() == HasNumberKeys<Field>();
        } else {
            stated = stated && !range;
        }
    });
    return stated && matched == RecordRanges::Of<T>::fields.size();
}

std::string Describe(const auto& value)
{
    if constexpr (std::same_as<std::remove_cvref_t<decltype(value)>, BigInt>)
        return value.ToString();
    else
        return fmt::format("{}", value);
}

// Big amounts are compared as `BigInt`, because a double would round them; an int or a float goes
// through double, which holds each int exactly. The bounds are fetched here, at each check, as
// they may come from the tables.
void Within(std::string_view field, const auto& value, const Range& range)
{
    using Value = std::remove_cvref_t<decltype(value)>;
    using Compared = std::conditional_t<std::same_as<Value, BigInt>, BigInt, double>;
    const auto bound = [](std::int64_t end) {
        if constexpr (std::same_as<Compared, BigInt>)
            return BigInt(end);
        else
            return static_cast<double>(end);
    };
    const auto number = static_cast<Compared>(value);
    // Written so that a number that is not one is refused too.
    if (const std::int64_t lowest = range.lowest.Get(); !(number >= bound(lowest)))
        Refuse(field, fmt::format("is {}, below {}", Describe(value), lowest));
    if (range.highest) {
        if (const std::int64_t highest = range.highest->Get(); !(number <= bound(highest)))
            Refuse(field, fmt::format("is {}, above {}", Describe(value), highest));
    }
}

// Declared ahead because the two call each other: a record inside a dictionary or list leads from
// `CheckValue` back to here.
template <StoredJson::Described T>
void CheckFields(const std::string& path, const T& value);

// Passes the one range down unchanged to each entry, while the path grows by a key or a position,
// as in `stage_clear_dict/3`. Texts, bools, dates and enumerations match no branch and pass
// unchecked.
template <class T>
void CheckValue(const std::string& path, const T& value, const std::optional<Range>& range)
{
    if constexpr (StoredJson::Described<T>) {
        // The range is dropped here, since a nested record finds its own in `RecordRanges::Of`.
        CheckFields(path, value);
    } else if constexpr (StoredJson::Dictionary<T>) {
        for (const auto& [key, entry] : value)
            CheckValue(fmt::format("{}/{}", path, StoredJson::KeyText(key)), entry, range);
    } else if constexpr (StoredJson::List<T>) {
        for (std::size_t at = 0; at < std::size(value); ++at)
            CheckValue(fmt::format("{}/{}", path, at), value[at], range);
    } else if constexpr (Number<T>) {
        // The range can be dereferenced untested: the assertion in `CheckFields` does not compile
        // unless a field that leads here states its values.
        Within(path, value, *range);
    }
}

template <StoredJson::Described T>
void CheckFields(const std::string& path, const T& value)
{
    static_assert(IsEveryRangeStated<T>(), "a field that holds numbers needs its range");
    StoredJson::ForEachField<T>([&](std::string_view name, auto field) {
        // The outermost record comes with an empty path, so its fields get no leading slash; a
        // nested one gives, say, `characterDict/x/level`.
        const std::string at = path.empty() ? std::string(name) : fmt::format("{}/{}", path, name);
        const FieldRange* range = Find<T>(name);
        const auto& member = value.*field;
        if constexpr (HasNumberKeys<std::remove_cvref_t<decltype(member)>>()) {
            for (const auto& [key, entry] : member)
                Within(fmt::format("{}/{}", at, key), key, *range->keys);
        }
        CheckValue(at, member, range ? range->values : std::nullopt);
    });
}

// The key is built from a number or a text at the call, so stages and heroes share this lookup.
template <class Row>
void Names(std::string_view field, const RowKey& key)
{
    if (!DataManager::GetData<Row>(key))
        Refuse(field,
            fmt::format("names \"{}\", which the {} table does not know", key.Text(),
                E::ToString(Row::chart)));
}

// An empty id stands for no hero, such as an unfilled preset slot, and is not looked up.
void NamesHeroOrNone(std::string_view field, const std::string& id)
{
    if (!id.empty())
        Names<CharacterListInformation>(field, id);
}

// The names of rows that a record holds.
void CheckNames(const auto& /*record*/) {}

void CheckNames(const PlayerInformation& account)
{
    for (const auto& [field, stage] : {std::pair{"playable_stage", account.playable_stage},
             {"playing_stage", account.playing_stage}}) {
        // 0 lies within the range of both fields, so it passes without a lookup.
        if (stage != 0)
            Names<StageInformation>(field, stage);
    }
    Names<QuestGuideInformation>("guide_quest_level", account.guide_quest_level);
    Names<CharacterListInformation>("portrait_character_index", account.portrait_character_index);
    for (const auto& [number, preset] : account.presetDict) {
        for (const std::string& id : preset)
            NamesHeroOrNone(fmt::format("presetDict/{}", number), id);
    }
}

void CheckNames(const PlayerCharacterInformation& heroes)
{
    for (const auto& [id, hero] : heroes.characterDict) {
        const std::string field = "characterDict/" + id;
        Names<CharacterListInformation>(field, id);
        // The hero repeats the key it is stored under, and the two must agree: an entry "a" that
        // holds the id "b" is refused at `characterDict/a/id`.
        if (hero.id != id)
            Refuse(field + "/id", fmt::format("is \"{}\"", hero.id));
    }
}

void CheckNames(const PlayerEquipInformation& equipment)
{
    for (std::size_t at = 0; at < equipment.equipementList.size(); ++at) {
        const EquipInformation& piece = equipment.equipementList[at];
        const std::string field = fmt::format("equipementList/{}", at);
        Names<EquipListInformation>(field + "/id", piece.id);
        NamesHeroOrNone(field + "/character_id", piece.character_id);
    }
}

void CheckNames(const PlayerArtiInformation& artifacts)
{
    for (const auto& [id, artifact] : artifacts.artiDict)
        Names<ArtiListInformation>("artiDict/" + id, id);
}

} // namespace

template <class Record>
void Check(const Record& record)
{
    // Names come before ranges, so a record that fails both is reported for its name.
    CheckNames(record);
    CheckFields("", record);
}

// The template's body is visible in this file alone, so a new kind of record needs a line here to
// link.
template void Check(const PlayerInformation&);
template void Check(const PlayerCommonStatLevelInformation&);
template void Check(const PlayerCharacterInformation&);
template void Check(const PlayerWalletInformation&);
template void Check(const PlayerSummonInformation&);
template void Check(const PlayerEquipInformation&);
template void Check(const PlayerArtiInformation&);
template void Check(const PlayerTrackingInformation&);

} // namespace RecordChecks
