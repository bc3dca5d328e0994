#pragma once

#include "core/types/E.h"

/// Which actions each list of quests keeps a counter for. The records count by these rules, and the
/// validator holds the quest tables to them.
namespace QuestCounting {

bool IsDaily(E::QuestClearType type);
bool IsRepeat(E::QuestClearType type);
/// Guide quests of these types count from their own start; the others count all that was ever done.
bool CountsAfresh(E::QuestClearType type);

} // namespace QuestCounting
