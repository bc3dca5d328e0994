/*
 * Opens the options dialog and builds its two tabs, each holding a page of its own.
 */
#include "screens/main/options/UIOptionPopup.h"

#include "core/ui/Kit.h"
#include "screens/main/options/AccOptionPage.h"
#include "screens/main/options/GameOptionPage.h"

using namespace ui::nodes;

void UIOptionPopup::Open()
{
    UIManager::Open<UIOptionPopup>();
}

Node UIOptionPopup::Layout()
{
    return Dialog(Loc("ui_text_menu_options"), {.width = 660, .height = 900},
        Tabs(tabGroup,
            {{Loc("ui_text_option_game"), Embed<GameOptionPage>()},
                {Loc("ui_text_option_account"), Embed<AccOptionPage>()}}));
}

void UIOptionPopup::Initialize()
{
    // Tab 0 is the game page, by the order in Layout.
    tabGroup->Initialize(0);
}
