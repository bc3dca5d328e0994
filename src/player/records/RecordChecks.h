#pragma once

#include "player/PlayerData.h"

/// What a stored record must satisfy beyond its types: amounts that cannot be negative, levels
/// within their tables, and names of stages, heroes and items that the tables know. Each throws
/// JsonError for the first value that does not hold; a record that passes cannot break a scene.
namespace RecordChecks {

void Check(const PlayerInformation& account);
void Check(const PlayerWalletInformation& wallet);
void Check(const PlayerCharacterInformation& heroes);
void Check(const PlayerEquipInformation& equipment);
void Check(const PlayerArtiInformation& artifacts);
void Check(const auto& /*record*/) {}

} // namespace RecordChecks
