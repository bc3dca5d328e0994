/*
 * Splits a tab's figures into shelves and refreshes them down the same chain, from page to shelf
 * to item. Layout fixes which figure stands where, while Refresh rereads just what can change: the
 * case, stars, effect and red mark. An item opens the info popup, which in turn calls Initialize
 * on the current page to bring the shelves up to date.
 */
#include "screens/heroes/figures/FigurePage.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/FigureGrowth.h"
#include "player/rules/FigureUtility.h"
#include "screens/heroes/figures/FigureCase.h"
#include "screens/heroes/figures/UIFigureInfoPopup.h"
#include "widgets/UIGradeStars.h"

using namespace ui::nodes;

namespace {

constexpr int ShelfWidth = 3;
constexpr float CaseSide = 176;

/// Keeps the place of a figure on a shelf that is not full.
Node EmptyPlace()
{
    return Column({.align = Align::Center}, Image("Figure/case_front").Size(CaseSide).Alpha(0.16f));
}

} // namespace

Node UIFigureGroupItem::Layout()
{
    const auto& row = DataManager::Require<FigureListInformation>(figureIndex);
    return Button(theme::Bare,
        Column({.gap = 4},
            Embed(figureCase, CaseSide).Self(Align::Center).Children({RedDot().As(redNoti)}),
            Label(Loc(row.title_locale), theme::Value.Centered()).Height(30), Embed(stars, 26.f),
            Label(effectText, theme::Muted.Centered()).Height(50)),
        UI_CLICK(OnClick_InfoPopupOpen));
}

void UIFigureGroupItem::Refresh()
{
    using namespace Figure::Utility;
    const FigureInformation* owned = FindOwned(figureIndex);
    figureCase->Show(figureIndex);
    stars->SetCharacterGradeImage(owned ? std::min(owned->star, MaxStar) : 0);
    stars->alpha = owned ? 1 : 0.35f;
    // An owned figure shows its own effect value; any other previews the value for star 0, in the
    // muted colour set below.
    effectText->SetText(Format("{0}\n+{1}%", GetEffectTypeLocale(figureIndex),
        owned ? owned->effect_value : GetEffectStat(figureIndex, 0)));
    effectText->SetColor(owned ? theme::color::Gain : theme::color::Muted);
    redNoti->SetActive(IsReady(figureIndex));
}

void UIFigureGroupItem::OnClick_InfoPopupOpen()
{
    PlayClickSound();
    UIFigureInfoPopup::Open(figureIndex);
}

Node UIFigureGroup::Layout()
{
    return Grid(ShelfWidth, {.style = theme::Well, .pad = {10, 16, 10, 10}, .gap = 6},
        Each(ShelfWidth, [&](int place) {
            // A shelf has ShelfWidth places even when it has fewer ids: with two, places 0 and 1
            // hold figures and place 2 the faint case. Empty places don't enter figureGroupItems,
            // so Refresh never meets them.
            const auto i = static_cast<std::size_t>(place);
            return i < ids.size() ? Embed(figureGroupItems, ids[i]) : EmptyPlace();
        }));
}

void UIFigureGroup::Refresh()
{
    for (const Ref<UIFigureGroupItem>& cell : figureGroupItems)
        cell->Refresh();
}

Node FigurePage::Layout()
{
    const std::vector<std::string> ids = Figure::Utility::GetFiguresOf(tabType);
    std::vector<Node> shelves;
    for (auto first = ids.begin(); first != ids.end();) {
        // The bound stops the step at the end of the list, where a plain step of three could run
        // past it. Seven figures make shelves of 3, 3 and 1; an empty list makes none.
        const auto last = std::ranges::next(first, ShelfWidth, ids.end());
        shelves.push_back(Embed(figureGroup, std::vector(first, last)));
        first = last;
    }
    return Scroll({.gap = theme::Gap}, Node::Many(shelves));
}

// This runs again after purchases, so it may only refresh the shelves and must not build or
// subscribe anything that would pile up.
void FigurePage::Initialize()
{
    for (const Ref<UIFigureGroup>& shelf : figureGroup)
        shelf->Refresh();
}
