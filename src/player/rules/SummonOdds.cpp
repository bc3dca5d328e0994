/*
 * Builds the chances of a summon and draws from them. GetOdds fills each rarity with its ids and
 * its weight in basis points, and for a pickup banner sets one legend apart through Feature. The
 * caller should ask CanDraw before Draw, which picks a rarity by weight and then an id inside it.
 * Share turns the same numbers into the percentages to show, so a change to how Draw splits a
 * rarity has to be made there too.
 */
#include "player/rules/SummonOdds.h"

#include "data/Tables.h"
#include "engine/base/Random.h"
#include "player/rules/Items.h"
#include "player/rules/SummonUtility.h"
#include "player/rules/Utility.h"

namespace Summon::Utility {
namespace {

using enum E::Rarity;
using ::Utility::BasisPoints;

/// The rarest are served first, and normal takes what they leave.
void SetWeights(Odds& odds, const BaseProbability& row)
{
    // What is left shrinks with each rarity, so the four weights always add up to BasisPoints. Of
    // 10000, with legend 300, epic 1500 and rare 9000, rare is cut to 8200 and normal gets 0.
    int left = BasisPoints;
    for (const auto& [rarity, weight] :
        {std::pair{legend, row.legend_prob}, {epic, row.epic_prob}, {rare, row.rare_prob}}) {
        odds[rarity].weight = std::clamp(weight, 0, left);
        left -= odds[rarity].weight;
    }
    odds[normal].weight = left;
}

template <class Row>
void SetEntries(Odds& odds, const Pool<Row>& pool)
{
    for (const auto& [rarity, rows] : pool)
        for (const Row* row : rows)
            odds[rarity].ids.push_back(row->index);
}

/// The rate table lists the newest heroes first, behind the banner's own; the draw keeps table
/// order. A banner whose hero is no legend of the pool has no legends to give.
void Feature(Odds& odds, const std::string& heroId, float weight)
{
    // Ids are compared by length before text, so that "character_10" counts as newer than
    // "character_9", which plain text order would reverse.
    for (auto& [rarity, part] : odds)
        std::ranges::stable_sort(part.shown, std::greater{},
            [&](const std::string& id) { return std::tuple{id == heroId, id.size(), id}; });

    RarityOdds& legends = odds[legend];
    // The legend weight stays although the ids are gone, so CanDraw refuses such a banner if
    // legends had any weight.
    if (std::ranges::count(legends.ids, heroId) == 0) {
        legends.ids.clear();
        legends.shown.clear();
        return;
    }
    legends.featured = heroId;
    const auto whole = static_cast<float>(legends.weight);
    // A sole legend takes the whole weight, as there is no other to share the rest. Otherwise the
    // banner's part may not exceed what all legends have together.
    legends.featuredWeight = legends.ids.size() == 1 ? whole : std::clamp(weight, 0.f, whole);
}

} // namespace

float RarityOdds::Share(const std::string& id) const
{
    constexpr float percentPerPoint = 0.01f;
    if (featured.empty())
        return static_cast<float>(weight) / static_cast<float>(ids.size()) * percentPerPoint;
    if (id == featured)
        return featuredWeight * percentPerPoint;
    const auto sharers = static_cast<float>(ids.size() - 1);
    return (static_cast<float>(weight) - featuredWeight) / sharers * percentPerPoint;
}

Odds GetOdds(E::SummonType type, int level, const std::string& pickupHeroId)
{
    // All four rarities are present from the start, even when empty, because Draw looks each one
    // up with at, which throws on a missing key.
    Odds odds{{normal, {}}, {rare, {}}, {epic, {}}, {legend, {}}};
    switch (type) {
    case E::SummonType::Hero:
    case E::SummonType::Pickup:
        SetEntries(odds, GetCharacterDictByRarity());
        // Without a row for the level the weights all stay 0, and CanDraw then says no.
        if (const auto* row = DataManager::GetData<GachaCharInformation>(level))
            SetWeights(odds, *row);
        break;
    case E::SummonType::Equip_Normal:
    case E::SummonType::Equip_Rare:
        SetEntries(odds, GetEquipDictByRarity());
        // Equipment rates are keyed by the kind of summon and do not depend on the level.
        if (const auto* row = DataManager::GetData<GachaEquipInformation>(
                type == E::SummonType::Equip_Normal ? normal : rare))
            SetWeights(odds, *row);
        break;
    case E::SummonType::Arti:
        for (const auto& artifact : DataManager::GetDataEnumerable<ArtiListInformation>())
            odds[artifact.rarity].ids.push_back(artifact.index);
        // A level's row names a single rarity, which gets the entire weight, so every artifact
        // drawn at that level has it.
        if (const auto* row = DataManager::GetData<GachaArtiInformation>(level))
            odds[row->arti_rarity].weight = BasisPoints;
        break;
    }
    // Copied before Feature runs, which sorts only the shown list; reordering ids would change
    // what a given random position draws.
    for (auto& [rarity, part] : odds)
        part.shown = part.ids;
    if (type == E::SummonType::Pickup)
        if (const auto* row = DataManager::GetData<GachaCharInformation>(level))
            Feature(odds, ::Utility::GetHeroId(pickupHeroId), row->pickup_prob);
    return odds;
}

// Weight on a rarity without ids is left out of the sum, so a total below BasisPoints means that
// Draw could land on an empty list.
bool CanDraw(const Odds& odds)
{
    int total = 0;
    for (const auto& [rarity, part] : odds)
        total += part.ids.empty() ? 0 : part.weight;
    return total == BasisPoints;
}

Pull Draw(const Odds& odds)
{
    const E::Rarity rarity = ::Utility::GetDropItemRarity(
        odds.at(normal).weight, odds.at(rare).weight, odds.at(epic).weight, odds.at(legend).weight);
    const RarityOdds& part = odds.at(rarity);
    Random& random = Random::Game();
    // Every pull draws a position, also one that a banner decides otherwise, so that the pulls
    // after it come out the same.
    const std::string& drawn = random.Pick(part.ids);
    if (part.featured.empty())
        return {drawn, rarity};
    // The roll runs over the rarity's whole weight: with 150 of 300 featured, about half of the
    // legends drawn are the banner's.
    if (random.Range(0.f, static_cast<float>(part.weight)) <= part.featuredWeight)
        return {part.featured, rarity};
    std::vector<std::string> others;
    // The featured id is taken out before the second pick, so that its chance is not raised above
    // its own weight.
    std::ranges::remove_copy(part.ids, std::back_inserter(others), part.featured);
    return {others.empty() ? part.featured : random.Pick(others), rarity};
}

} // namespace Summon::Utility
