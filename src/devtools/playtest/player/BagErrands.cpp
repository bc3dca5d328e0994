/*
 * Opens boxes and exchanges hero pieces through the inventory window. Both errands ask the bag's
 * rules what is there before they touch the screen, then open the matching tab and tap through its
 * popups. Opening boxes serves a quest as well as a chore.
 */
#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/Player.h"
#include "player/rules/BoxOpening.h"
#include "player/rules/PieceExchange.h"
#include "screens/shop/inventory/UIBoxRewardPopup.h"

namespace {

using namespace Inventory::Utility;

constexpr int BoxTab = 0;
constexpr int PieceTab = 2;

void OpenTab(Player& player, int tab)
{
    player.ReturnToWindow();
    player.Open(UIMainMenu::Menu::Inventory);
    player.Tap(fmt::format("UIInventoryPopup/tabGroup[{}]", tab));
}

/// Each kind in turn, in sequence until none of it is left.
void OpenAllBoxes(Player& player)
{
    // The kinds are counted once, before any box is opened: three kinds give three passes, and an
    // empty bag gives none.
    for (std::size_t kinds = GetOwnedBoxes().size(); kinds > 0; --kinds) {
        OpenTab(player, BoxTab);
        if (!UIBoxRewardPopup::OpensInSequence())
            player.Tap("SpoilPage/sequenceCheck");
        player.Tap("SpoilPage/Use");
        player.TapWhenShown("UIBoxRewardPopup/touchCloseButton");
    }
}

void ExchangeHeroPieces(Player& player)
{
    const std::vector<std::string> pieces = GetOwnedPieces();
    // The offset of the first exchangeable piece is also its index on the page, so the page must
    // list pieces in the order of GetOwnedPieces.
    const auto enough = std::ranges::find_if(
        pieces, [](const std::string& piece) { return GetExchangeableCopies(piece) > 0; });
    if (enough == pieces.end())
        return;
    OpenTab(player, PieceTab);
    player.Tap(fmt::format("HeroPiecePage/contents[{}]", enough - pieces.begin()));
    player.Tap("UICharacterPieceUpgradePopup/decisionButton");
}

} // namespace

void AddBagErrands(Errands& errands)
{
    errands.quests[E::QuestClearType::open_box] = OpenAllBoxes;
    errands.chores.push_back({"opening boxes", 150, OpenAllBoxes, E::LockType::inventory});
    errands.chores.push_back({"exchanging pieces", 60, ExchangeHeroPieces, E::LockType::inventory});
}
