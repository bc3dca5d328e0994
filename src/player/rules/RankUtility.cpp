/*
 * Finds the reward band for the player's stage at the last daily reset and pays its reward once,
 * guarded by a flag in the player's record. GetMyRewardData makes the choice, and the key and the
 * claim both build on it.
 */
#include "player/rules/RankUtility.h"

#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/Items.h"

namespace Rank::Utility {

const StageRankingRewardInformation* GetMyRewardData()
{
    // Brings the stage into the table's range: 0 becomes 1, and 950 becomes 900 if the last band
    // ends there. This takes the last row to hold the highest stage_max.
    const int stage =
        std::min(std::max(PlayerUtil::GetPlayerInformation().playable_stage_last_day, 1),
            DataManager::GetLastData<StageRankingRewardInformation>().stage_max);
    // Both ends of a band belong to it, and the first match wins.
    for (const auto& band : DataManager::GetDataEnumerable<StageRankingRewardInformation>()) {
        if (band.stage_min <= stage && stage <= band.stage_max)
            return &band;
    }
    return nullptr;
}

std::string GetMyIndex()
{
    const StageRankingRewardInformation* band = GetMyRewardData();
    return band ? band->index : std::string();
}

RewardItem GetRewardItem(const std::string& index)
{
    const auto* band = DataManager::GetData<StageRankingRewardInformation>(index);
    if (!band)
        return {};
    const S::ItemStruct item = ::Utility::GetItemStruct(band->reward_id, band->reward_value);
    return {item, ::Utility::GetItemIcon(item)};
}

void EnsureBand()
{
    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    if (player.playable_stage_last_day <= 0)
        player.playable_stage_last_day = player.playable_stage;
}

std::optional<S::ItemStruct> ClaimDailyReward()
{
    // A reference, so setting it below marks the claim in the record.
    bool& isClaimed = PlayerUtil::GetPlayerInformation().gain_today_stage_ranking_reward;
    const StageRankingRewardInformation* band = GetMyRewardData();
    // Without a band the flag stays unset, so nothing is used up.
    if (isClaimed || !band)
        return std::nullopt;
    const S::ItemStruct reward = GetRewardItem(band->index).item;
    isClaimed = true;
    ::Utility::GetDrop(reward);
    return reward;
}

} // namespace Rank::Utility
