#pragma once

#include "core/types/E.h"

#include <string>
#include <vector>

/// One hero of the hero window's list. A hero who is not released yet shows as not owned.
struct HeroManagementItemData {
    int index = 0; ///< Position in the sorted list.
    std::string characterId;
    int level = 0;
    int grade = 0;
    bool isEquiped = false; ///< In the party being edited.
    bool isNew = false;
    bool isLock = true; ///< Not owned.
    bool isListed = true;
    E::Rarity rarity{};
    int userHaveCharacterAmount = 0;
    int maxCardAmount = 0; ///< Copies that the next star costs.
};

/// The list of all heroes.
namespace Hero::Utility {

using Roster = std::vector<HeroManagementItemData>;
enum class SortingType { Rarity, Level };

/// Every hero of the table, in its order.
Roster GetRoster();
/// Marks the party's members and puts them first, then the other owned heroes, then the rest by
/// rarity. Equals keep the order they had.
void SortRoster(Roster& roster, const std::vector<std::string>& party, SortingType sortingType);
void ClearNewMarks();
/// The owned hero whom the guide to the dice points at: the most stars, then the most power.
std::string GetMostPowerfulHero();
/// The first owned hero of the list with whom that equipment quest can be done; for a level-up,
/// one who wears the piece comes first. Empty when there is none, and for any other quest.
std::string GetEquipQuestHero(const Roster& roster, E::QuestClearType quest);

} // namespace Hero::Utility
