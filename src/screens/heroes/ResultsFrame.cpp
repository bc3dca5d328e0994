#include "screens/heroes/ResultsFrame.h"

#include "core/ui/Kit.h"

ui::Node ui::nodes::ResultsFrame(Text title, Node list, Handler onAccept)
{
    return Modal(Column({.width = 660, .gap = 24},
        Stack(Rays(560), Label(std::move(title), theme::Display.Centered())),
        Column({.style = theme::Panel, .pad = 20}, list.MaxHeight(700)),
        Button(theme::Yellow, Loc("ui_text_accept"), std::move(onAccept))
            .Width(260)
            .Self(Align::Center)));
}
