#pragma once

#include "player/rules/SummonOdds.h"

#include <array>

/// Summoning heroes and equipment. A summon tests, pays and grants in one step; one that cannot be
/// paid or drawn gives no pulls and changes nothing.
namespace Summon::Utility {

/// How many pulls the buttons offer. The automatic summon repeats the last.
inline constexpr std::array SummonAmounts{1, 10, 30};
constexpr int GetSummonAmount(int button)
{
    return SummonAmounts.at(static_cast<std::size_t>(button));
}

struct Price {
    E::CurrencyType currency{};
    int amount = 0;
    bool affordable = false;
};

/// Heroes cost tickets when those suffice and else diamonds, never a mixture; a banner takes only
/// diamonds, and equipment only its own tickets. Artifacts are not priced here.
Price GetPrice(E::SummonType type, int summonCount);
/// Whether a hero summon of that size can be paid: the price's own answer, which the buttons show.
bool CheckCanCharacterSummon(int summonCount);
E::SummonType GetEquipSummonType(bool isNormal);
/// Banners take pulls from this hero summon level on.
inline constexpr int PickupOpenLevel = 4;
bool IsPickupOpen();

std::vector<Pull> SummonHeroes(int summonCount);
std::vector<Pull> SummonPickup(
    int summonCount, const std::string& heroId, const std::string& banner);
std::vector<Pull> SummonEquipment(int summonCount, bool isNormal);

/// True once for each hero: the first time that it is shown after it was obtained.
bool TakeNewMark(const std::string& heroId);

} // namespace Summon::Utility
