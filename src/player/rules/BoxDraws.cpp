/*
 * Draws the contents of two kinds of reward box from weights in their table rows. An adventure box
 * walks the Rewards table, whose member pointers say which columns hold the weight and amount of a
 * kind. An equipment box first draws a rarity and then picks evenly among the pieces that fit the
 * box. Both take their weighted draw from SequentialDraw, and the queries for weights and
 * candidates use the same data as the draws, so what is displayed agrees with what is drawn.
 */
#include "player/rules/BoxDraws.h"

#include "data/Tables.h"
#include "engine/base/Random.h"
#include "player/rules/Utility.h"

namespace Inventory::Utility {
namespace {

using Box = RewardBoxAdvInformation;
using Kind = E::AdvBoxRewardType;

// Adding a kind of reward takes one more entry in Rewards; the draw and both queries then cover
// it.
struct RewardColumns {
    Kind kind;
    int Box::* probability;
    int Box::* amount;
};

/// In the order of drawing.
constexpr RewardColumns Rewards[] = {
    {Kind::gold_package, &Box::gold_prob, &Box::gold_package},
    {Kind::char_exp_package, &Box::char_exp_prob, &Box::char_exp_package},
    {Kind::gacha_char_ticket, &Box::gacha_ticket_prob, &Box::gacha_char_ticket_amount},
    {Kind::gacha_arti_ticket, &Box::gacha_arti_ticket_prob, &Box::gacha_arti_ticket_amount},
    {Kind::gacha_equip_normal_ticket, &Box::gacha_equip_ticket_normal_prob,
        &Box::gacha_equip_ticket_normal_amout},
    {Kind::gacha_equip_rare_ticket, &Box::gacha_equip_ticket_rare_prob,
        &Box::gacha_equip_ticket_rare_amout},
    {Kind::dungeon_gold_key, &Box::dungeon_gold_key_prob, &Box::dungeon_gold_key},
    {Kind::dungeon_exp_key, &Box::dungeon_charexp_key_prob, &Box::dungeon_charexp_key},
    {Kind::dungeon_arti_key, &Box::dungeon_arti_key_prob, &Box::dungeon_arti_key},
    {Kind::dice, &Box::dice_prob, &Box::dice_amount},
};

/// Tries one outcome after another, each against the weight that the earlier ones left, so that
/// each wins with exactly its own weight.
class SequentialDraw {
public:
    bool Wins(int weight)
    {
        // With weights 3000 and 2000, the first wins on 1 to 3000 of 10000. The second then rolls
        // within the 7000 left, and 2000 of 7000 after a 70 percent miss is again 20 percent.
        const bool won = Random::Game().Range(1, remaining + 1) <= weight;
        // The clamp keeps the remainder from going negative when weights add up to more than the
        // whole, and lets a negative weight take nothing.
        remaining -= std::clamp(weight, 0, remaining);
        return won;
    }

private:
    // Used up along the way, so each box needs a fresh object.
    int remaining = ::Utility::BasisPoints;
};

// The column is a pointer to one of the two pointer members of RewardColumns, which in turn leads
// to the box's field. A kind without an entry, such as none, gives 0 before the box is looked up.
int Cell(const std::string& boxIndex, Kind kind, int Box::* RewardColumns::* column)
{
    const auto* reward = std::ranges::find(Rewards, kind, &RewardColumns::kind);
    return reward == std::end(Rewards) ? 0 : DataManager::Require<Box>(boxIndex).*(reward->*column);
}

} // namespace

AdvBoxReward GetAdvBoxReward(const std::string& boxIndex)
{
    const Box& box = DataManager::Require<Box>(boxIndex);
    SequentialDraw draw;
    for (const RewardColumns& reward : Rewards) {
        if (draw.Wins(box.*reward.probability))
            return {reward.kind, box.*reward.amount};
    }
    return {};
}

int GetAdvBoxRewardProbability(const std::string& boxIndex, E::AdvBoxRewardType type)
{
    return Cell(boxIndex, type, &RewardColumns::probability);
}

int GetAdvBoxRewardAmount(const std::string& boxIndex, E::AdvBoxRewardType type)
{
    return Cell(boxIndex, type, &RewardColumns::amount);
}

int GetEquipBoxWeight(const RewardBoxEquipInformation& box, E::Rarity rarity)
{
    return ByRarity(rarity, box.normal_prob, box.rare_prob, box.epic_prob, box.legend_prob);
}

std::vector<E::Rarity> GetEqiupBoxRewardRarity(const RewardBoxEquipInformation& box)
{
    std::vector<E::Rarity> rarities = E::Values<E::Rarity>();
    // A rarity without weight could not win, so leaving it out does not change the draw.
    std::erase_if(rarities, [&](E::Rarity rarity) { return GetEquipBoxWeight(box, rarity) <= 0; });
    return rarities;
}

std::vector<const EquipListInformation*> GetEquipBoxCandidates(
    const RewardBoxEquipInformation& box, E::Rarity rarity)
{
    std::vector<const EquipListInformation*> candidates;
    for (const auto& piece : DataManager::GetDataEnumerable<EquipListInformation>()) {
        // A box for all jobs takes any piece of the rarity; otherwise the job must match exactly.
        if (piece.rarity == rarity && (box.job == E::Job::all || piece.job == box.job))
            candidates.push_back(&piece);
    }
    return candidates;
}

const EquipListInformation* GetEqiupBoxReward(const RewardBoxEquipInformation& box)
{
    SequentialDraw draw;
    for (const E::Rarity rarity : GetEqiupBoxRewardRarity(box)) {
        if (draw.Wins(GetEquipBoxWeight(box, rarity))) {
            const auto candidates = GetEquipBoxCandidates(box, rarity);
            // Also null when the rarity drawn has no fitting piece; no other rarity is tried in
            // its place.
            return candidates.empty() ? nullptr : Random::Game().Pick(candidates);
        }
    }
    return nullptr;
}

} // namespace Inventory::Utility
