/*
 * Builds a fixed-size square icon button; the icon name "gift" loads the image
 * "Lobby/ui_icon_gift".
 */
#include "screens/main/menu/SideButton.h"

#include "core/ui/Kit.h"

ui::Node ui::nodes::SideButton(std::string_view icon, Handler onClick)
{
    return Button(
        theme::GlassButton, Image(Format("Lobby/ui_icon_{0}", icon)).Size(50), std::move(onClick))
        .Size(SideButtonSide)
        .Pad(0);
}
