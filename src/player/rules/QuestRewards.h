#pragma once

#include "core/types/S.h"

#include <string>

/// The rewards of quests. A quest is named by its type and its row's key.
namespace Quest::Utility {

/// What a daily quest's counter holds once its reward, or both its rewards, have been taken.
inline constexpr int DailyClaimed = -1;
inline constexpr int DailyClaimedWithAds = -2;

/// Whether the quest is cleared and its reward not yet taken. Of the guide quests, only the
/// current one can be.
bool CanClaim(E::QuestType type, const std::string& index);

/// The reward for clearing the quest once.
S::ItemStruct GetReward(E::QuestType type, const std::string& index);

/// Grants the reward and uses up the progress: the guide moves on, and a repeat quest pays for
/// each time its target was met. Gives what was granted, or nothing when it cannot be claimed.
std::optional<S::ItemStruct> Claim(E::QuestType type, const std::string& index);
/// The same without the test, for the cheat panel.
S::ItemStruct ForceClaim(E::QuestType type, const std::string& index);

/// The quest's localised title.
std::string GetDescFormat(E::QuestType type, const std::string& index);

} // namespace Quest::Utility
