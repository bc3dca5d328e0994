/*
 * Builds three plinths with the winner in the middle and fills them from ranking rows. Layout
 * creates the places from left to right, and Show walks the same order, so index i of the figures,
 * plinths and names has to mean the same place in both.
 */
#include "screens/main/ranking/RankingPodium.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "screens/heroes/HeroStage.h"

using namespace ui::nodes;

namespace {

// The index is the place from the left, the value its rank: index 1 holds rank 1.
constexpr std::array RanksFromLeft{2, 1, 3};

} // namespace

Node RankingPodium::Layout()
{
    return Grid(std::ssize(RanksFromLeft), {.gap = 8},
        Each(RanksFromLeft.size(), [this](int i) { return Place(RanksFromLeft.at(i)); }));
}

Node RankingPodium::Place(int rank)
{
    const bool isFirst = rank == 1;
    return Column({.gap = 4},
        Stack({.height = 216}, isFirst ? Rays(280) : Node{},
            HeroOnPlinth(figures, plinths, isFirst ? 1.25f : 1.f)),
        Row({.gap = 4, .justify = Justify::Center},
            Image(Format("Rank/ui_icon_ranking_{0}", rank)).Size(40),
            Label(names, theme::Value.Literal())));
}

void RankingPodium::Show(const std::vector<S::RankingStruct>& rows)
{
    for (int i = 0; i < figures.Count(); ++i) {
        // Searches by rank, not by position, so a missing rank 2 empties the left place without
        // shifting the others.
        const auto row = std::ranges::find(rows, RanksFromLeft.at(i), &S::RankingStruct::rank);
        const bool isHeld = row != rows.end();
        ShowOnPlinth(*figures[i], *plinths[i],
            isHeld ? DataManager::GetData<CharacterListInformation>(row->portrait_character_index)
                   : nullptr);
        names[i]->SetText(isHeld ? row->nick_name : "-");
    }
}
