#pragma once

#include "core/types/S.h"
#include "data/tables/QuestTables.h"

#include <vector>

/// What the daily quests have beyond the others: a second reward for an advertisement, and chests
/// for the number claimed in a day. Each claim gives what it granted, which may be nothing.
namespace DailyQuests {

using Items = std::vector<S::ItemStruct>;

E::QuestState GetState(const QuestDailyInformation& quest);
/// The quest is cleared, and its second reward not yet taken.
bool CanClaimAdReward(const QuestDailyInformation& quest);
S::ItemStruct GetAdReward(const QuestDailyInformation& quest);

/// Includes the second reward for a player who bought advertisement removal.
Items Claim(const QuestDailyInformation& quest);
Items ClaimAll();
/// After the advertisement. Includes the first reward if that still waits.
Items ClaimAdReward(const QuestDailyInformation& quest);

int CountIn(E::QuestState state);
/// How many claimed quests each chest takes, ascending.
std::vector<int> GetSteps();
/// How full the chests' bar is. They stand at its thirds.
float GetCompletionFill(int completed);
E::QuestState GetStepState(int step);
/// The chest as it is shown; a claim grants its contents.
S::ItemStruct GetStepChest(int step);
/// Opens every chest that is due, and sums equal items.
Items ClaimSteps();

} // namespace DailyQuests
