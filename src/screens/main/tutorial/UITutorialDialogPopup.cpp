/*
 * Builds the help dialog from a fixed list of topics, each an icon beside a heading and a
 * description.
 */
#include "screens/main/tutorial/UITutorialDialogPopup.h"

#include "core/ui/Kit.h"

using namespace ui::nodes;

namespace {

// The name makes both text keys: "battle" gives ui_help_battle and ui_help_battle_desc, so a new
// topic needs both texts.
Node Topic(std::string_view icon, const std::string& name)
{
    return Row({.style = theme::Well, .gap = 16}, IconTile(icon),
        Column({.grow = 1, .gap = 2}, Label(Loc("ui_help_" + name), theme::Accent),
            Label(Loc("ui_help_" + name + "_desc"), theme::Body.Sized(22))));
}

} // namespace

void UITutorialDialogPopup::Open()
{
    UIManager::Open<UITutorialDialogPopup>();
}

Node UITutorialDialogPopup::Layout()
{
    return Dialog(Loc("ui_help_title"), Topic("Lobby/ui_icon_lantern", "battle"),
        Topic("Quest/ui_icon_quest_guide", "guide"), Topic("Lobby/ui_icon_growth", "growth"),
        Topic("Lobby/ui_icon_hero", "heroes"), Topic("Lobby/ui_icon_offline", "offline"));
}
