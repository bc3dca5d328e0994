#pragma once

#include "data/tables/HeroTables.h"
#include "engine/graphics/Sprite.h"

namespace CharacterListData {

/// The power by which heroes are listed: base stats and levels only, and no levels for a hero who
/// is not owned.
BigInt GetDefaultCombatPower(const std::string& id);

} // namespace CharacterListData

namespace CharacterBreakLvData {

/// The break experience that the hero's next break costs; 0 for a hero who is not owned.
int GetRarityLvDelta(const std::string& id);

} // namespace CharacterBreakLvData

/// How heroes are listed and shown.
namespace Hero::Utility {

/// Every hero, the most powerful first; equals keep the table's order.
std::vector<const CharacterListInformation*> GetSortingByCombatPower();
/// The same, of the owned heroes.
std::vector<const CharacterListInformation*> GetFilterListInSort();
/// How many of the party's six slots the guide quests have opened.
int GetOpenSlotCount();

/// A grade shows as five stars: they turn yellow one by one, and from grade 6 on red.
inline constexpr int GradeStarCount = 5;
Sprite GetGradeStarSprite(int position, int grade);

} // namespace Hero::Utility
