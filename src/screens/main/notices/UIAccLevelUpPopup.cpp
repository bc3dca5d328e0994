/*
 * Shows a banner with the player's account level, read when the popup is initialised.
 */
#include "screens/main/notices/UIAccLevelUpPopup.h"

#include "core/system/Fixed.h"
#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

using namespace ui::nodes;

void UIAccLevelUpPopup::Open()
{
    UIManager::Open<UIAccLevelUpPopup>();
}

Node UIAccLevelUpPopup::Layout()
{
    return Banner(
        104, "Lobby/ui_icon_lantern", Loc("ui_noti_level_up"), Label(levelText, theme::Heading));
}

void UIAccLevelUpPopup::Initialize()
{
    levelText->SetText(Loc("text_level_format", PlayerUtil::GetPlayerInformation().account_level));
}

// NoticeBanner::CoClose awaits this override, so this banner is timed by WaitForSeconds and not by
// the base's FixedWaitForSeconds.
Routine UIAccLevelUpPopup::CoShow(float seconds)
{
    co_await Fixed::WaitForSeconds(seconds);
}
