/*
 * Composes a modal from rays, a panel holding the content and the accept button, and a title
 * ribbon across the panel's top.
 */
#include "widgets/ResultsFrame.h"

#include "core/ui/Kit.h"

ui::Node ui::nodes::ResultsFrame(Text title, Node content, Handler onAccept)
{
    constexpr float ribbonHeight = 88;
    // A copy, so the halo stays out of the shared theme style.
    Style panel = theme::Panel;
    panel.halo = Color::Black.WithAlpha(0.45f);
    const Node ribbon = Stack({.style = theme::Ribbon, .width = 480, .height = ribbonHeight},
        Label(std::move(title), theme::Title.Sized(44).Centered()));
    // The outer top padding is half the ribbon's 88, and the panel adds 44 + 20 = 64 of its own,
    // which keeps the content clear of the ribbon.
    return Modal(Stack({.width = 660, .pad = {0, ribbonHeight / 2, 0, 0}},
        Stack(Rays(820)).At(Anchor::Top, {0, ribbonHeight}),
        Column({.style = panel, .pad = {20, ribbonHeight / 2 + 20, 20, 24}, .gap = 20},
            content.MaxHeight(680),
            Button(theme::Yellow, Loc("ui_text_accept"), std::move(onAccept))
                .Width(260)
                .Self(Align::Center)),
        ribbon.At(Anchor::Top)));
}
