/*
 * Builds a cover that fills its parent, with a centred tick, and takes no touches.
 */
#include "widgets/ClaimedMark.h"

#include "core/ui/Kit.h"

ui::Node ui::nodes::ClaimedMark(float tickSide)
{
    return Stack({.style = theme::Cover}, Image("UI/check").Size(tickSide).At(Anchor::Center))
        .Fill()
        .Untouchable();
}
