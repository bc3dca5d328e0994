/*
 * Fills the whole dialog in one Layout pass from the figure's id, with a row from
 * HoldingEffectItem for each star, and has no refresh of its own.
 */
#include "screens/heroes/figures/UIFigureHoldingEffectPopup.h"

#include "core/ui/Kit.h"
#include "player/rules/FigureGrowth.h"
#include "player/rules/FigureUtility.h"

using namespace ui::nodes;
using namespace Figure::Utility;

void UIFigureHoldingEffectPopup::Open(const std::string& index)
{
    UIManager::OpenNew<UIFigureHoldingEffectPopup>(index);
}

Node UIFigureHoldingEffectPopup::Layout()
{
    return Dialog(Loc("ui_text_figure_holding_effect"),
        Label(Loc("ui_text_figure_enhance_hint"), theme::Muted.Centered()),
        Label(GetEnhanceRangeLocale(figureIndex), theme::Accent.Centered())
            .Named("HoldingEffectValueText"),
        Column({.gap = 8}, Each(MaxStar + 1, [this](int star) {
            // Star 0 stands for acquiring the figure, which is why there is one row more than
            // MaxStar: a maximum of 5 would give six rows, 0 to 5.
            return HoldingEffectItem(star);
        })).Named("contents"));
}

Node UIFigureHoldingEffectPopup::HoldingEffectItem(int starCount) const
{
    // Row 0 has no stars to draw, so it gets the unlock picture and, below, the heading for
    // acquiring.
    const Node marks = starCount > 0
        ? Each(starCount, [](int) { return Image("UI/star").Size(26); })
        : Image("UI/unlock").Size(40);
    const char* heading =
        starCount > 0 ? "ui_text_figure_star_up_condition" : "ui_text_figure_get_acquire_condition";
    return Row({.style = theme::Well, .gap = theme::Gap},
        Row({.width = 130, .justify = Justify::Center}, marks),
        Column({.grow = 1, .gap = 2}, Label(Loc(heading), theme::Muted),
            Label(GetUpgradeLocale(figureIndex, starCount), theme::Value),
            Label(GetHoldingEffectLocale(figureIndex, starCount), theme::Gain)));
}
