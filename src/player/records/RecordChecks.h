#pragma once

#include "player/PlayerData.h"

/// What a stored record must satisfy beyond its types: every number within its range
/// (records/RecordRanges.h), and names of stages, heroes and items that the tables know. Each
/// throws JsonError for the first value that does not hold; a record that passes cannot break a
/// scene.
namespace RecordChecks {

/// For each of the eight records.
template <class Record>
void Check(const Record& record);

} // namespace RecordChecks
