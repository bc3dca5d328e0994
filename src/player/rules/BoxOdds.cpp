/*
 * Builds the lists of chances that a box's details show, one function for each kind of reward
 * table. GetOddsType sorts an item key into a kind. Hero boxes split the whole chance evenly,
 * supply boxes list each item with its own weight, and equipment boxes split each rarity's weight
 * among its pieces. Weights and amounts come from Inventory::Utility, and nothing here changes the
 * player's records.
 */
#include "player/rules/BoxOdds.h"

#include "data/Tables.h"
#include "player/rules/BoxDraws.h"
#include "player/rules/Utility.h"

namespace ItemDetail::Utility {
namespace {

float ShareOf(int basisPoints, std::size_t sharers)
{
    return ::Utility::GetPercent(basisPoints) / static_cast<float>(sharers);
}

} // namespace

// A key that does not parse leaves `type` empty. An empty optional orders below every value and
// equals none, so it fails each test and ends at nullopt.
std::optional<E::RewardProbabilityType> GetOddsType(std::string_view itemKey)
{
    using enum E::CurrencyType;
    const std::optional<E::CurrencyType> type = E::TryParse<E::CurrencyType>(itemKey);
    // The range tests rely on the order in which CurrencyType declares its members. A box type
    // added to the enum has to stand inside the right range.
    if (type >= box_item_0 && type <= box_item_rare)
        return E::RewardProbabilityType::BoxAdv;
    if (type >= box_item_acc_lv && type <= box_equip_supporter_rare)
        return E::RewardProbabilityType::BoxEquip;
    if (type == box_char_epic || type == box_char_legend)
        return E::RewardProbabilityType::Character;
    return std::nullopt;
}

std::vector<BoxChance> GetHeroBoxOdds(E::Rarity rarity)
{
    std::vector<BoxChance> odds;
    for (const auto& hero : DataManager::GetDataEnumerable<CharacterListInformation>()) {
        if (hero.show == 1 && hero.rarity == rarity && hero.sort_order == 0)
            odds.push_back({hero.index});
    }
    // Sorted by id, descending as text.
    std::ranges::sort(odds, std::greater{}, &BoxChance::id);
    // The shares wait until the list is complete because each divides by its final size: four
    // heroes get a quarter each. An empty list skips the loop, so nothing is divided by zero.
    for (BoxChance& chance : odds)
        chance.percent = ShareOf(::Utility::BasisPoints, odds.size());
    return odds;
}

std::vector<BoxChance> GetAdvBoxOdds(const std::string& boxIndex)
{
    std::vector<BoxChance> odds;
    for (const auto& item : DataManager::GetDataEnumerable<ItemInformation>()) {
        const auto type = E::TryParse<E::AdvBoxRewardType>(item.index);
        if (!type)
            continue;
        const int weight = Inventory::Utility::GetAdvBoxRewardProbability(boxIndex, *type);
        if (weight > 0)
            odds.push_back({item.index, ::Utility::GetPercent(weight),
                Inventory::Utility::GetAdvBoxRewardAmount(boxIndex, *type)});
    }
    return odds;
}

std::vector<BoxChance> GetEquipBoxOdds(const std::string& boxIndex)
{
    const auto* box = DataManager::GetData<RewardBoxEquipInformation>(boxIndex);
    if (!box)
        return {};
    std::vector<BoxChance> odds;
    // A rarity without candidates adds no rows, and its weight is not spread over the other
    // rarities.
    for (const E::Rarity rarity : Inventory::Utility::GetEqiupBoxRewardRarity(*box)) {
        const int weight = Inventory::Utility::GetEquipBoxWeight(*box, rarity);
        const auto candidates = Inventory::Utility::GetEquipBoxCandidates(*box, rarity);
        for (const EquipListInformation* piece : candidates)
            odds.push_back({piece->index, ShareOf(weight, candidates.size())});
    }
    return odds;
}

} // namespace ItemDetail::Utility
