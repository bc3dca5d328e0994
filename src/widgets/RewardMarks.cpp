/*
 * Builds two marks for rewards: a tick on a cover that fills its parent, and a clock row for the
 * time left.
 */
#include "widgets/RewardMarks.h"

#include "core/ui/Kit.h"

ui::Node ui::nodes::ClaimedMark(float tickSide)
{
    return Stack({.style = theme::Cover}, Image("UI/check").Size(tickSide).At(Anchor::Center))
        .Fill()
        .Untouchable();
}

ui::Node ui::nodes::ResetCountdown(const Slot<ui::Label>& timeText)
{
    // The time label has a fixed width, so the row does not shift as its text changes.
    return Row({.gap = 8}, Image("Lobby/ui_icon_clock").Size(32),
        Label(Loc("ui_text_resets_in"), theme::Small.Colored(theme::color::Muted)),
        Label(timeText, theme::Accent.Left()).Width(104));
}
