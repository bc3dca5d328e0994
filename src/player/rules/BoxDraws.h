#pragma once

#include "data/tables/ItemTables.h"
#include "data/tables/SummonTables.h"

/// Draws what a reward box yields, without granting it.
namespace Inventory::Utility {

struct AdvBoxReward {
    E::AdvBoxRewardType type = E::AdvBoxRewardType::none;
    int amount = 0;
};

/// Of type `none` when the weights leave a gap and the draw falls in it.
AdvBoxReward GetAdvBoxReward(const std::string& boxIndex);
/// In parts of 10000.
int GetAdvBoxRewardProbability(const std::string& boxIndex, E::AdvBoxRewardType type);
int GetAdvBoxRewardAmount(const std::string& boxIndex, E::AdvBoxRewardType type);

/// In parts of 10000.
int GetEquipBoxWeight(const RewardBoxEquipInformation& box, E::Rarity rarity);
/// The rarities that the box can give, from normal up.
std::vector<E::Rarity> GetEqiupBoxRewardRarity(const RewardBoxEquipInformation& box);
std::vector<const EquipListInformation*> GetEquipBoxCandidates(
    const RewardBoxEquipInformation& box, E::Rarity rarity);
/// Null when the draw falls in a gap of the weights.
const EquipListInformation* GetEqiupBoxReward(const RewardBoxEquipInformation& box);

} // namespace Inventory::Utility
