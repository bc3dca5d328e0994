/*
 * Builds rows for a balance and a countdown, whose labels the caller fills through the slots it
 * passes, and sets bars to show a count against a goal.
 */
#include "widgets/Counters.h"

#include "core/ui/Kit.h"

ui::Node ui::nodes::Balance(E::CurrencyType currency, const Slot<ui::Label>& amount)
{
    return Row({.style = theme::Pill, .pad = {8, 4, 18, 4}, .gap = 8},
        Image(Format("Goods/ui_icon_{0}", currency)).Size(40),
        Label(amount, theme::Value.Right()).MinSize(56, 0));
}

ui::Node ui::nodes::ResetCountdown(const Slot<ui::Label>& timeText)
{
    return Row({.gap = 8}, Image("Lobby/ui_icon_clock").Size(32),
        Label(Loc("ui_text_resets_in"), theme::Small.Colored(theme::color::Muted)),
        Label(timeText, theme::Accent.Left()).Width(104));
}

void ShowCount(ui::Bar& bar, int count, int goal)
{
    // Without a positive goal there is nothing to divide by. The casts keep the fraction: 3 of 10
    // gives 0.3, not 0.
    bar.SetValue(goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 1);
    bar.SetText(Format("{0}/{1}", count, goal));
}

void ShowProgress(ui::Bar& bar, int count, int goal)
{
    bar.SetBarStyle(count >= goal ? theme::GreenBar : theme::BlueBar);
    ShowCount(bar, count, goal);
}
