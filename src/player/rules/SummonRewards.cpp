/*
 * Works out and pays the rewards that summoning earns on the side, from three sources that keep
 * their progress in the player's summon record. Levels use a counter of claimed rewards, banners a
 * list of claimed points, and equipment a gauge that each claim lowers. Each claim tests, records
 * the claim and only then grants, so a repeated call finds the progress already used.
 */
#include "player/rules/SummonRewards.h"

#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/rules/Items.h"

namespace Summon::Utility {
namespace {

using ::Utility::GetItemStruct;

S::ItemStruct Granted(S::ItemStruct item)
{
    ::Utility::GetDrop(item);
    return item;
}

} // namespace

S::ItemStruct GetLevelReward(const GachaCharInformation& level)
{
    return GetItemStruct(E::ToString(level.mileage_reward), level.mileage_reward_value);
}

// The claim counter is also the key of the row to pay next: at 2, row 2 is due.
S::ItemStruct GetNextLevelReward()
{
    return GetLevelReward(DataManager::Require<GachaCharInformation>(
        PlayerUtil::GetPlayerSummon().hero_summon_reward_level));
}

bool CanClaimLevelReward()
{
    const PlayerSummonInformation& summons = PlayerUtil::GetPlayerSummon();
    // The hero level must be past the counter: at counter 2, level 3 allows a claim and level 2
    // does not. The last index caps it, so with a last index of 10 claims end at counter 10, even
    // at level 12.
    return summons.hero_summon_reward_level <
        std::min(summons.hero_summon_level, DataManager::GetLastIndex<GachaCharInformation>());
}

std::optional<S::ItemStruct> ClaimLevelReward()
{
    if (!CanClaimLevelReward())
        return std::nullopt;
    // Read before the counter moves, since the lookup goes by that counter; the other way round
    // would pay the following row.
    const S::ItemStruct reward = GetNextLevelReward();
    ++PlayerUtil::GetPlayerSummon().hero_summon_reward_level;
    return Granted(reward);
}

E::Rarity GetNextLevelRarity(const GachaCharInformation& level)
{
    // The first name found wins, so a text that holds both "rare" and "epic" gives rare.
    for (const E::Rarity rarity : {E::Rarity::rare, E::Rarity::epic, E::Rarity::legend})
        if (level.next_lv_locale.find(E::ToString(rarity)) != std::string::npos)
            return rarity;
    return E::Rarity::normal;
}

void MarkBannerSeen(const std::string& banner)
{
    PlayerSummonInformation& summons = PlayerUtil::GetPlayerSummon();
    // Leaves an existing entry as it is, so seeing a banner again resets neither its pulls nor its
    // claims.
    summons.pick_up_summon_exp_dict.try_emplace(banner);
    summons.gain_pick_up_summon_reward_exp_dict.try_emplace(banner);
    RedNotiManager::Instance().CheckNewPickup();
}

bool IsBannerSeen(const std::string& banner)
{
    return PlayerUtil::GetPlayerSummon().pick_up_summon_exp_dict.contains(banner);
}

int GetBannerPulls(const std::string& banner)
{
    return PlayerUtil::GetPlayerSummon().pick_up_summon_exp_dict.ValueOr(banner);
}

std::vector<CeilingReward> GetCeilingRewards(const std::string& banner)
{
    using enum CeilingReward::State;
    const auto& row = DataManager::Require<PickupGachaListInformation>(banner);
    const auto claimed =
        PlayerUtil::GetPlayerSummon().gain_pick_up_summon_reward_exp_dict.ValueOr(banner);

    std::vector<CeilingReward> rewards;
    for (std::size_t i = 0; i < row.ceiling_reward_numbers.size(); ++i) {
        const int point = row.ceiling_reward_numbers[i];
        // Only counts for a point not yet claimed. With 60 pulls and points 50 and 100, 50 is
        // Reward and 100 UnClear; once claimed, 50 is Clear whatever the pulls.
        const auto unclaimed = GetBannerPulls(banner) < point ? UnClear : Reward;
        rewards.push_back(
            {point, GetItemStruct(row.pickup_char_id, row.ceiling_reward_amount.at(i)),
                std::ranges::count(claimed, point) > 0 ? Clear : unclaimed});
    }
    return rewards;
}

// Each stretch between points takes an equal part of the bar. For points 50, 100, 200 and 125
// pulls, two are passed and a quarter of the third stretch is done: 2.25 / 3 = 0.75. The points
// must ascend; an empty list gives a full bar.
float GetCeilingFill(const std::vector<int>& points, int pulls)
{
    int from = 0;
    for (std::size_t passed = 0; passed < points.size(); from = points[passed++]) {
        if (pulls >= points[passed])
            continue;
        const float part =
            static_cast<float>(pulls - from) / static_cast<float>(points[passed] - from);
        return (static_cast<float>(passed) + part) / static_cast<float>(points.size());
    }
    return 1;
}

std::optional<S::ItemStruct> ClaimCeilingReward(const std::string& banner, int point)
{
    for (const CeilingReward& reward : GetCeilingRewards(banner)) {
        if (reward.point == point && reward.state == CeilingReward::State::Reward) {
            // The list stores the point's value, not its position, so changing a point in the
            // table makes it claimable anew.
            PlayerUtil::GetPlayerSummon().gain_pick_up_summon_reward_exp_dict[banner].push_back(
                point);
            return Granted(reward.item);
        }
    }
    return std::nullopt;
}

const GachaEquipInformation& GetEquipSummon(bool isNormal)
{
    return DataManager::Require<GachaEquipInformation>(
        isNormal ? E::Rarity::normal : E::Rarity::rare);
}

int& GetMileage(bool isNormal)
{
    PlayerSummonInformation& summons = PlayerUtil::GetPlayerSummon();
    return isNormal ? summons.equip_summon_normal_reward_exp : summons.equip_summon_rare_reward_exp;
}

S::ItemStruct GetMileageReward(bool isNormal)
{
    const GachaEquipInformation& row = GetEquipSummon(isNormal);
    return GetItemStruct(E::ToString(row.mileage_reward), row.mileage_reward_value);
}

bool CanClaimMileageReward(bool isNormal)
{
    return GetMileage(isNormal) >= GetEquipSummon(isNormal).mileage_max;
}

std::optional<S::ItemStruct> ClaimMileageReward(bool isNormal)
{
    if (!CanClaimMileageReward(isNormal))
        return std::nullopt;
    const S::ItemStruct reward = GetMileageReward(isNormal);
    // With a maximum of 100, a gauge of 250 pays twice and keeps 50.
    GetMileage(isNormal) -= GetEquipSummon(isNormal).mileage_max;
    return Granted(reward);
}

} // namespace Summon::Utility
