/*
 * Lays out and toggles the accordion. Whether `details` is active is the only record of being
 * open, so `SetOpen` changes the arrow along with it.
 */
#include "core/ui/UIAccordion.h"

#include "core/ui/Kit.h"

using namespace ui::nodes;

Node UIAccordion::Layout()
{
    const Node head =
        Row({.gap = theme::Gap}, heading.Grow(), Image(arrow, "UI/arrow_down").Size(32));
    return Column({.style = theme::Well, .pad = 0},
        Button(toggle, theme::CardButton, head, UI_CLICK(OnClick_OpenClose)).Pad({18, 14}),
        Column({.pad = 16, .gap = 8}, content).As(details).Hidden());
}

void UIAccordion::SetOpen(bool open)
{
    details->SetActive(open);
    arrow->SetSprite(open ? "UI/arrow_up" : "UI/arrow_down");
}

void UIAccordion::OnClick_OpenClose()
{
    PlayClickSound();
    SetOpen(!IsOpen());
    // Only opening adds content that may need bringing into sight.
    if (IsOpen())
        Reveal();
}
