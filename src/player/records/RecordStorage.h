#pragma once

#include "engine/base/Json.h"

#include <string_view>

/// What a read does with a field that this version does not know: keep it to be written back, or
/// refuse the record.
enum class UnknownKeys { Keep, Refuse };
/// Whether a read refuses values of the right type that no save of the game can hold.
enum class OutOfRange { Refuse, Allow };

/// The stored form of one of the eight records: a JSON object with a key for each field. Big
/// amounts are decimal texts, dates ISO texts, enumerations numbers, and as dictionary keys names.
template <class Record>
struct RecordStorage {
    /// The record's class name, which is also the name of its server table.
    static std::string_view Name();

    /// A new player's record. It needs the tables, and the records that load before it.
    static Record New();

    /// With `Refuse`, without the unknown fields that a read kept.
    static Json ToJson(const Record& record, UnknownKeys unknownKeys = UnknownKeys::Keep);

    /// Reads over `New()`, so whatever is absent keeps its default, but for a mark that records
    /// stored before it lack (IsOutOfDate). Throws JsonError, naming the record and the field, for
    /// anything that cannot be read, and for values out of range or naming what the tables do not
    /// know (records/RecordChecks.h).
    static Record FromJson(const Json& stored, UnknownKeys unknownKeys = UnknownKeys::Keep,
        OutOfRange outOfRange = OutOfRange::Refuse);

    /// Whether `stored` is from before a change of what one of its fields counts. FromJson brings
    /// such a record up to date, and the load stores it again at once.
    static bool IsOutOfDate(const Json& stored);

    /// Whether a save may leave out `live`, given the copy `kept` from the last one. Lists and
    /// dictionaries equal only themselves, so a record that has any is written at every save.
    static bool Equals(const Record& kept, const Record& live);
};
