/*
 * Offers the two ways to sign in and turns the player's tap into a call on the title. A tap stores
 * its choice and closes the popup, and the `Close` override then starts the sign-in, so a close
 * without a tap starts the guest's.
 */
#include "screens/title/UIConnectAccPopup.h"

#include "core/ui/Kit.h"
#include "screens/title/TitleManager.h"

using namespace ui::nodes;

namespace {

Node Choice(const char* hero, const char* aboutKey, Node button)
{
    return Row({.style = theme::Well, .gap = theme::Margin}, Actor(hero, 1.1f).Size(140, 160),
        Column(
            {.grow = 1, .gap = theme::Gap}, Label(Loc(aboutKey), theme::Muted.Centered()), button));
}

} // namespace

void UIConnectAccPopup::Open()
{
    UIManager::Open<UIConnectAccPopup>();
}

void UIConnectAccPopup::Closed()
{
    if (auto* popup = UIManager::Instance().FindOpenPopup<UIConnectAccPopup>())
        popup->Close();
}

Node UIConnectAccPopup::Layout()
{
    return Dialog(Loc("ui_login_title"), {.closable = false},
        Choice("Hero_Pip", "ui_login_guest_desc",
            Button(theme::Yellow, Loc("ui_login_guest"), UI_CLICK(OnClick_GuestLogin))),
        Choice("Hero_Lark", "ui_login_account_desc",
            Button(theme::Blue, Loc("ui_login_account"), UI_CLICK(OnClick_GoogleLogin))));
}

void UIConnectAccPopup::Choose(LoginType type)
{
    if (IsClosing())
        return;
    PlayClickSound();
    // Stored before `Close`, which reads it to pick the sign-in.
    loginType = type;
    Close();
}

void UIConnectAccPopup::Close()
{
    // Without this, a second close could ask the title for another sign-in after the first had
    // failed.
    if (IsClosing())
        return;
    BasePopup::Close();
    TitleManager* title = TitleManager::Instance();
    if (title && loginType == LoginType::Google)
        title->TryGoogleLogin();
    else if (title)
        title->TryGuestLogin();
}
