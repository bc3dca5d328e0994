/*
 * Works out the reward for time away as plain item lists and leaves the granting to the caller.
 * The time is first clamped to paid minutes, which Simulate turns into kills and then into random
 * drops. WithAdsBonus scales such a list, and Surplus subtracts the unscaled list from it to give
 * the difference. Surplus pairs the two by position, so both must come from the same simulation.
 */
#include "player/rules/OfflineReward.h"

#include "core/util/MathUtility.h"
#include "data/Tables.h"
#include "engine/base/Random.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/Items.h"

namespace OfflineReward {

namespace {

// Each kind of box stops at a number drawn between these.
constexpr int LeastBoxCap = 440;
constexpr int MostBoxCap = 460;

} // namespace

int CountedMinutes(TimeSpan away)
{
    return static_cast<int>(std::clamp<double>(away.TotalMinutes(), 0, MaxMinutes));
}

std::vector<S::ItemStruct> Simulate(int minutes)
{
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    const auto& stage = DataManager::Require<StageRewardInformation>(player.playable_stage);
    const float efficiency = Utility::GetGlobalSettingFloat("offline_reward_efficiency") * 0.01f;
    // The product is formed in BigInt, so the multiplication itself can't overflow an int.
    const int kills = (BigInt(minutes) * player.offline_kill_by_minute).ToInt();

    std::vector<S::ItemStruct> items;
    for (const StageRewardData::Drop& drop : StageRewardData::GetRewardItemInformation(stage)) {
        if (drop.chance <= 0)
            continue;
        const int hits = MathUtility::SimulateGacha(kills, drop.chance);
        // Efficiency scales the amount, not the number of draws: 30 hits of 2 items at 50 percent
        // come to 30 items.
        BigInt amount = MathUtility::Multiply(drop.amount * hits, efficiency);
        if (amount <= 0)
            continue;
        // The cap is drawn anew for each box drop, so two kinds of box may stop at different
        // numbers. Other items have no cap.
        if (drop.item->item_type == E::ItemType::box)
            amount = std::min<BigInt>(amount, Random::Game().Range(LeastBoxCap, MostBoxCap + 1));
        items.push_back(Utility::GetItemStruct(*drop.item, amount));
    }
    return items;
}

int AdsPercent()
{
    return Utility::GetGlobalSettingInt("offline_ads_remove_ratio");
}

// Scales each amount to the given percentage of itself: at 150, an amount of 200 becomes 300. No
// entry is removed or moved, which Surplus relies on.
std::vector<S::ItemStruct> WithAdsBonus(std::vector<S::ItemStruct> items)
{
    for (S::ItemStruct& item : items)
        item.amount = MathUtility::Multiply(item.amount, static_cast<float>(AdsPercent()) * 0.01f);
    return items;
}

std::vector<S::ItemStruct> Surplus(
    std::vector<S::ItemStruct> raised, const std::vector<S::ItemStruct>& plain)
{
    for (std::size_t i = 0; i < raised.size(); ++i)
        raised[i].amount -= plain.at(i).amount;
    // Entries are removed only after all the subtractions, because erasing earlier would shift the
    // positions that pair the lists. With 300 raised and 200 plain, 100 remains; an item with no
    // gain disappears.
    std::erase_if(raised, [](const S::ItemStruct& item) { return item.amount <= 0; });
    return raised;
}

} // namespace OfflineReward
