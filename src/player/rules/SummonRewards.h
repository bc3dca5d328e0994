#pragma once

#include "core/types/S.h"
#include "data/tables/SummonTables.h"

#include <optional>

/// What summoning earns on the side: the rewards of the hero summon levels, of a banner's points
/// and of equipment mileage. A claim tests first, and gives what it granted or else nothing.
namespace Summon::Utility {

S::ItemStruct GetLevelReward(const GachaCharInformation& level);
/// The reward that is claimed next.
S::ItemStruct GetNextLevelReward();
bool CanClaimLevelReward();
std::optional<S::ItemStruct> ClaimLevelReward();
/// The rarity that the text about the next level speaks of.
E::Rarity GetNextLevelRarity(const GachaCharInformation& level);

/// One point on a banner's bar.
struct CeilingReward {
    enum class State { UnClear, Reward, Clear };

    int point = 0; ///< The pulls that earn it.
    S::ItemStruct item;
    State state = State::UnClear;
};

/// Opens the banner's counter, which also takes its red dot away.
void MarkBannerSeen(const std::string& banner);
bool IsBannerSeen(const std::string& banner);
int GetBannerPulls(const std::string& banner);
std::vector<CeilingReward> GetCeilingRewards(const std::string& banner);
/// How full a bar is on which the `points` stand evenly spaced, the last at its end.
float GetCeilingFill(const std::vector<int>& points, int pulls);
std::optional<S::ItemStruct> ClaimCeilingReward(const std::string& banner, int point);

const GachaEquipInformation& GetEquipSummon(bool isNormal);
int& GetMileage(bool isNormal);
S::ItemStruct GetMileageReward(bool isNormal);
bool CanClaimMileageReward(bool isNormal);
/// What lies beyond a full gauge carries over.
std::optional<S::ItemStruct> ClaimMileageReward(bool isNormal);

} // namespace Summon::Utility
