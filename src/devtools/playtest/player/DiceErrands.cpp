/*
 * Rolls hero dice for attack, once for the quest and in longer visits for the party. Both errands
 * pick heroes with CanRoll and hand them to RollFor, which rolls, looks over the slots and locks
 * the matches.
 */
#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/HeroErrands.h"
#include "devtools/playtest/player/Player.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/rules/DiceBoard.h"

namespace {

constexpr int RollsAVisit = 15;

// False when the whole board is locked or the rules refuse another roll.
bool CanRoll(const std::string& hero)
{
    const DiceBoard board(hero);
    return !board.IsFullLock() && board.Offer().allowed;
}

/// Rolls for attack, and locks each good roll of it.
void RollFor(Player& player, const std::string& hero, int rolls)
{
    const DiceTarget keeper{E::DiceRarity::B, {E::DiceStatType::atk}};
    const DiceBoard board(hero);
    OpenHero(player, hero);
    player.Tap("UIHeroGrowthPopup/diceButton");
    // Asked again before each roll, since locks and spending change the answer; a visit may
    // therefore end before its rolls are used up.
    for (; rolls > 0 && CanRoll(hero); --rolls) {
        player.Tap("UIHeroDicePopup/optionButton");
        for (int slot = 0; slot < board.SlotCount(); ++slot) {
            const DiceOption* option = board.Option(slot);
            // An empty slot has no option to compare, and one that can no longer roll is not
            // tapped again.
            if (option && board.GetCanRoll(slot) && keeper.Matches(*option))
                player.Tap(fmt::format("UIHeroDicePopup/abilityItems[{}]", slot));
        }
    }
}

void RollOnce(Player& player)
{
    const std::vector<std::string> heroes = OwnedHeroes();
    if (const auto hero = std::ranges::find_if(heroes, CanRoll); hero != heroes.end()) {
        player.FollowGuide();
        RollFor(player, *hero, 1);
    }
}

void RollForParty(Player& player)
{
    // The limit holds for each hero: a party of four may take up to 60 rolls.
    for (const std::string& hero : PartyMembers()) {
        if (CanRoll(hero))
            RollFor(player, hero, RollsAVisit);
    }
}

} // namespace

void AddDiceErrands(Errands& errands)
{
    errands.quests[E::QuestClearType::char_dice] = RollOnce;
    errands.chores.push_back({"rolling dice", 400, RollForParty, E::LockType::dice});
}
