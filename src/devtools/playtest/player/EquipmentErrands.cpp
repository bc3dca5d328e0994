/*
 * Dresses heroes and levels the pieces they wear. Dressing leaves the choice of pieces to the
 * automatic buttons and decides just which heroes need a visit. Levelling first works out a whole
 * plan from the experience at hand, one level at a time, and then carries it out on the screen
 * hero by hero. The plan is a forecast made from copies of the pieces, so nothing is spent until
 * the taps.
 */
#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/HeroErrands.h"
#include "devtools/playtest/player/Player.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/EquipLevelUp.h"
#include "player/rules/EquipUtility.h"
#include "player/rules/EquipWear.h"

namespace {

using namespace Equip::Utility;

const std::vector<EquipInformation>& Pieces()
{
    return PlayerUtil::GetPlayerEquip().equipementList;
}

void Dress(Player& player, const std::string& hero)
{
    OpenHero(player, hero);
    player.Tap("UIHeroGrowthPopup/equipementAutoEquipeButton");
}

void DressAnyone(Player& player)
{
    // The party goes first, so that its members are preferred. They appear again among the owned
    // heroes, which does no harm because the search stops at the first match.
    std::vector<std::string> heroes = PartyMembers();
    std::ranges::copy(OwnedHeroes(), std::back_inserter(heroes));
    if (const auto hero = std::ranges::find_if(heroes, CanWearBetter); hero != heroes.end()) {
        player.FollowGuide();
        Dress(player, *hero);
    }
}

/// Those who have left the party hand in what they wear.
void DressParty(Player& player)
{
    const std::vector<std::string> party = PartyMembers();
    // This pass has to come before the party is dressed, so that the pieces handed in are free for
    // it to wear.
    for (const std::string& hero : OwnedHeroes()) {
        if (std::ranges::count(party, hero) == 0 && WearsAny(hero)) {
            OpenHero(player, hero);
            player.Tap("UIHeroGrowthPopup/equipementAutoReleaseButton");
        }
    }
    for (const std::string& hero : party) {
        if (CanWearBetter(hero))
            Dress(player, hero);
    }
}

/// A worn piece, and the levels that it is to gain.
struct Upgrade {
    int NextCost() const
    {
        // Counts the levels already planned: a piece at level 10 with three planned is priced from
        // level 13. At the highest level INT_MAX stands for a level that can't be bought.
        const int reached = piece.level + levels;
        return reached < EquipLevelUp::MaxLevel() ? GetEquipLevelUpValue(reached, piece.GetRarity())
                                                  : INT_MAX;
    }

    /// The next level's bonus for each point of experience. Attack counts double.
    double NextValue() const
    {
        const E::EquipType type = piece.GetEquipType();
        // The step from level 1 to level 2 stands for the gain of any level, so between two levels
        // of one piece only the cost changes the value.
        const float gain = GetEquipStatValue(2, type, piece.GetRarity()) -
            GetEquipStatValue(1, type, piece.GetRarity());
        const bool isAttack = type == E::EquipType::glove || type == E::EquipType::boots;
        return static_cast<double>(gain) * (isAttack ? 2 : 1) / NextCost();
    }

    EquipInformation piece;
    int levels = 0;
};

/// Shares out the wallet's experience and that of the spare pieces, legends excepted.
std::vector<Upgrade> PlanUpgrades()
{
    std::vector<Upgrade> plan;
    // Worn pieces become candidates for levels, while unworn ones below legend add their
    // experience to the budget.
    BigInt budget = PlayerUtil::GetPlayerWallet().equip_exp;
    for (const EquipInformation& piece : Pieces()) {
        if (piece.IsWorn())
            plan.push_back({piece});
        else if (piece.GetRarity() != E::Rarity::legend)
            budget += piece.GetExpValue();
    }
    while (!plan.empty()) {
        // The level just planned changes the cost of the piece, so the best one is looked for
        // afresh each time.
        Upgrade& best = *std::ranges::max_element(plan, {}, &Upgrade::NextValue);
        // Stops when the best piece is too dear, even if a lesser one could be paid for: with 40
        // left and a best cost of 70, the 40 is kept.
        if (best.NextCost() == INT_MAX || budget < best.NextCost())
            break;
        budget -= best.NextCost();
        ++best.levels;
    }
    std::erase_if(plan, [](const Upgrade& upgrade) { return upgrade.levels == 0; });
    // Puts the pieces of one hero next to each other, so that LevelWornPieces opens each hero
    // once.
    std::ranges::stable_sort(
        plan, {}, [](const Upgrade& upgrade) { return upgrade.piece.character_id; });
    return plan;
}

void LevelWornPieces(Player& player)
{
    std::string shownHero;
    for (const auto& [piece, levels] : PlanUpgrades()) {
        // The exchange stores the new hero and returns the one shown before, so the window changes
        // only when the hero does.
        if (std::exchange(shownHero, piece.character_id) != piece.character_id)
            OpenHero(player, shownHero);
        player.Tap(fmt::format(
            "UIHeroGrowthPopup/equipedList[{}]", static_cast<int>(piece.GetEquipType())));
        player.Tap("UIEquipGrowthPopup/OpenLevelUp");
        // One tap for each planned level gathers the material, and a single level-up then spends
        // it: three levels take three taps and one confirmation.
        for (int level = 0; level < levels; ++level)
            player.Tap("UIEquipGrowthPopup/autoSelectButton");
        player.Tap("UIEquipGrowthPopup/LevelUp");
        // Back to the hero, where the next piece can be tapped without opening the hero again.
        player.ReturnTo("UIHeroGrowthPopup");
    }
}

} // namespace

void AddEquipmentErrands(Errands& errands)
{
    errands.quests[E::QuestClearType::equip_wear] = DressAnyone;
    errands.quests[E::QuestClearType::equip_lv_up] = LevelWornPieces;
    errands.chores.push_back({"dressing the party", 90, DressParty, E::LockType::equip_wear});
    errands.chores.push_back(
        {"levelling equipment", 400, LevelWornPieces, E::LockType::equip_wear});
}
