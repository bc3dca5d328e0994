#pragma once

#include "core/types/S.h"
#include "data/tables/StageTables.h"
#include "engine/graphics/Sprite.h"

/// The daily reward of the stage ranking.
namespace Rank::Utility {

/// The band of the stage that the player had reached at the last daily reset; null in a gap. Before
/// the first reset that is the band of stage 1, so that the first day's progress cannot choose it.
const StageRankingRewardInformation* GetMyRewardData();
/// That band's key, or the empty text.
std::string GetMyIndex();

struct RewardItem {
    S::ItemStruct item;
    Sprite icon;
};
/// Empty for a band that does not exist.
RewardItem GetRewardItem(const std::string& index);

/// Grants the band's reward and says what it was; none when today's has been claimed.
std::optional<S::ItemStruct> ClaimDailyReward();

} // namespace Rank::Utility
