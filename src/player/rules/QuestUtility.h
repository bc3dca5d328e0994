#pragma once

#include "data/tables/QuestTables.h"

/// Counts what the player does toward the daily, repeat and guide quests, and announces a quest
/// whose target is reached.
namespace Quest::Utility {

/// Counts for the daily and repeat quests. A daily quest already claimed stays claimed.
void Tracking(E::QuestClearType clear_type, int amount);
/// Counts for the guide quests, whichever is current; `isSetAmount` replaces the counter instead.
void GuideTracking(E::QuestClearType clear_type, int amount, bool isSetAmount = false);
/// Raises `PlayerEvents::questReached` when the counter has reached its quest's target.
void ClearCheck(E::QuestType questType, E::QuestClearType clearType);

E::QuestState CheckQuestState(
    E::QuestType questType, E::QuestClearType clear_type, int clear_value);
int GetAmount(E::QuestType questType, E::QuestClearType clear_type);
const QuestGuideInformation& GetCurrentGuideQuest();
bool CheckGuideClear();

} // namespace Quest::Utility
