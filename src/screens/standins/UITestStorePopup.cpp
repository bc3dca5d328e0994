/*
 * Shows a product's name and price and replies true when the purchase is confirmed. Any other way
 * of closing goes through the base class, whose empty reply is false, so a purchase needs an
 * explicit press.
 */
#include "screens/standins/UITestStorePopup.h"

#include "core/ui/Kit.h"

using namespace ui::nodes;

Node UITestStorePopup::Layout()
{
    return Dialog(Loc("ui_teststore_title"), {.closable = false},
        Column({.style = theme::Well, .pad = theme::Margin, .gap = theme::Gap},
            Label(product.name, theme::Heading.Centered()),
            Label(product.price, theme::Title.Colored(theme::color::Accent).Centered())),
        Label(Loc("ui_teststore_desc"), theme::Body.Centered()),
        Row({.gap = theme::Gap},
            Button(cancelButton, theme::Gray, Loc("ui_text_cancel"), UI_CLICK(OnClick_Close))
                .Grow(),
            Button(
                confirmButton, theme::Green, Loc("ui_teststore_confirm"), UI_CLICK(OnClick_Confirm))
                .Grow()));
}

void UITestStorePopup::OnClick_Confirm()
{
    PlayClickSound();
    // Answer closes the sheet before it replies, and the reply can be sent once at most.
    Answer(true);
}
