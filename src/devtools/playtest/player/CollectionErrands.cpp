/*
 * Summons and levels artifacts, and acquires or stars up figures. The errands ask the rules what
 * is on offer and open a window only when there is something to tap. Artifacts serve a quest and a
 * chore, figures a chore alone.
 */
#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/Player.h"
#include "player/rules/ArtiUtility.h"
#include "player/rules/FigureGrowth.h"
#include "screens/heroes/window/UIHeroPopup.h"

namespace {

void OpenArtifacts(Player& player)
{
    player.ReturnToWindow();
    player.Open(UIMainMenu::Menu::Hero);
    if (!player.Sees("UIArtiSummonPage"))
        player.Tap(fmt::format("UIHeroPopup/tabGroup[{}]", +UIHeroPopup::ArtifactTab));
}

// The quest accepts a single pull, while the chore waits for an offer of at least five. The pull
// count also picks the button.
void SummonArtifacts(Player& player, int leastPulls)
{
    if (Arti::Utility::GetSummonOffer().pulls < leastPulls)
        return;
    OpenArtifacts(player);
    player.Tap(Arti::Utility::GetSummonOffer().pulls > 1 ? "UIArtiSummonPage/multipleSummonButton"
                                                         : "UIArtiSummonPage/oneSummonButton");
}

void CollectArtifacts(Player& player)
{
    constexpr int worthAVisit = 5;
    SummonArtifacts(player, worthAVisit);
    // Checked after the summon, so that the pulls are already counted in.
    if (std::ranges::any_of(Arti::Utility::GetSortedIds(),
            [](const std::string& id) { return Arti::Utility::GetItemData(id).canLevelUp; })) {
        OpenArtifacts(player);
        player.Tap("UIArtiSummonPage/allLevelUpButton");
    }
}

/// Enhancing may lower an effect, so the player leaves a figure at its last star.
bool CanRaise(const std::string& figure)
{
    const Figure::Utility::Offer offer = Figure::Utility::GetOffer(figure);
    return offer.step != Figure::Utility::Step::Enhance && offer.conditionMet && offer.affordable;
}

void RaiseFigures(Player& player)
{
    using namespace Figure::Utility;
    for (const auto tab : E::Values<E::FigureTabType>()) {
        const std::vector<std::string> figures = GetFiguresOf(tab);
        // The place in this list is also the index of the figure on its tab, so the two orders
        // must agree. A figure is raised by one step at most in a visit.
        for (std::size_t place = 0; place < figures.size(); ++place) {
            if (!CanRaise(figures[place]))
                continue;
            // Opened at the first figure that can be raised, so a visit with nothing to do leaves
            // the screen alone.
            if (!player.Sees("UIFigurePopup"))
                player.OpenShortcut("Figure");
            player.Tap(fmt::format("UIFigurePopup/tabGroup[{}]", static_cast<int>(tab)));
            player.Tap(fmt::format("FigurePage/figureGroupItems[{}]", place));
            // CanRaise has ruled out enhancing, so a step other than acquiring is a star.
            player.Tap(GetOffer(figures[place]).step == Step::Acquire
                    ? "UIFigureInfoPopup/acquireButton"
                    : "UIFigureInfoPopup/starUpButton");
            // Closes the figure's own popup, so that the next tab and figure can be tapped.
            player.ReturnTo("UIFigurePopup");
        }
    }
}

} // namespace

void AddCollectionErrands(Errands& errands)
{
    errands.quests[E::QuestClearType::gacha_arti] = [](Player& player) {
        SummonArtifacts(player, 1);
    };
    errands.chores.push_back({"artifacts", 150, CollectArtifacts, E::LockType::gacha_arti});
    errands.chores.push_back({"raising figures", 150, RaiseFigures, E::LockType::figure});
}
