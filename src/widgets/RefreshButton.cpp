/*
 * Puts a waiting label beside a refresh button and switches between them by the seconds left: at 5
 * the label shows and the button is off, at 0 or below the reverse.
 */
#include "widgets/RefreshButton.h"

#include "core/ui/Kit.h"

ui::Node ui::nodes::RefreshButton(
    Field<ui::Button>& button, const Slot<ui::Label>& wait, Handler onClick)
{
    return Row({.gap = theme::Gap}, Label(wait, theme::Small.Colored(theme::color::Muted)),
        IconButton(theme::Blue.Small(), "UI/refresh", std::move(onClick)).As(button));
}

void ShowRefreshWait(ui::Button& button, ui::Label& wait, int seconds)
{
    button.SetState(seconds <= 0);
    wait.SetActive(seconds > 0);
    wait.SetText(ui::nodes::Loc("ui_text_reset_second", seconds));
}
