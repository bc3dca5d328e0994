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

/// Lists the newest heroes first, behind the banner's own. A banner whose hero is no legend of the
/// pool has no legends to give.
void Feature(Odds& odds, const std::string& heroId, float weight)
{
    for (auto& [rarity, part] : odds)
        std::ranges::sort(part.ids, std::greater{},
            [&](const std::string& id) { return std::tuple{id == heroId, id.size(), id}; });

    RarityOdds& legends = odds[legend];
    legends.hasFeatured = !legends.ids.empty() && legends.ids.front() == heroId;
    const auto whole = static_cast<float>(legends.weight);
    if (legends.hasFeatured)
        legends.featuredWeight = legends.ids.size() == 1 ? whole : std::clamp(weight, 0.f, whole);
    else
        legends.ids.clear();
}

} // namespace

float RarityOdds::Share(std::size_t position) const
{
    constexpr float percentPerPoint = 0.01f;
    if (hasFeatured && position == 0)
        return featuredWeight * percentPerPoint;
    const auto sharers = static_cast<float>(ids.size() - (hasFeatured ? 1 : 0));
    return (static_cast<float>(weight) - featuredWeight) / sharers * percentPerPoint;
}

Odds GetOdds(E::SummonType type, int level, const std::string& pickupHeroId)
{
    Odds odds{{normal, {}}, {rare, {}}, {epic, {}}, {legend, {}}};
    switch (type) {
    case E::SummonType::Hero:
    case E::SummonType::Pickup:
        SetEntries(odds, GetCharacterDictByRarity());
        if (const auto* row = DataManager::GetData<GachaCharInformation>(level)) {
            SetWeights(odds, *row);
            if (type == E::SummonType::Pickup)
                Feature(odds, ::Utility::GetHeroId(pickupHeroId), row->pickup_prob);
        }
        break;
    case E::SummonType::Equip_Normal:
    case E::SummonType::Equip_Rare:
        SetEntries(odds, GetEquipDictByRarity());
        if (const auto* row = DataManager::GetData<GachaEquipInformation>(
                type == E::SummonType::Equip_Normal ? normal : rare))
            SetWeights(odds, *row);
        break;
    case E::SummonType::Arti:
        for (const auto& artifact : DataManager::GetDataEnumerable<ArtiListInformation>())
            odds[artifact.rarity].ids.push_back(artifact.index);
        if (const auto* row = DataManager::GetData<GachaArtiInformation>(level))
            odds[row->arti_rarity].weight = BasisPoints;
        break;
    }
    return odds;
}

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
    if (part.hasFeatured &&
        random.Range(0.f, static_cast<float>(part.weight)) <= part.featuredWeight)
        return {part.ids.front(), rarity};
    const auto others = std::span(part.ids).subspan(part.hasFeatured ? 1 : 0);
    return {random.Pick(others), rarity};
}

} // namespace Summon::Utility
