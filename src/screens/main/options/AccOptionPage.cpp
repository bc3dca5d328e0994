/*
 * Shows who is playing and drives renaming, signing in, linking, logging out and removal. Refresh
 * fills the labels and buttons from the player's records; it runs on Initialize, when
 * profileChanged fires and after a successful link. Signing in runs from OnClick_LoginGoogle
 * through OnSignedIn to Link, carrying the token along, with a question in between when that
 * identity already has an account. Steps that finish later hold the page by Ref and do nothing to
 * it once it is gone.
 */
#include "screens/main/options/AccOptionPage.h"

#include "core/ui/Kit.h"
#include "core/ui/UIAlertPopup.h"
#include "engine/base/Log.h"
#include "player/PlayerData.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "screens/main/account/UIAccRemoveAlertPopup.h"
#include "screens/main/account/UINicknameChangePopup.h"
#include "server/BackendManager.h"
#include "server/account/BackendLogin.h"
#include "services/signin/SignInService.h"
#include "widgets/HeroPortrait.h"

using namespace ui::nodes;

namespace {

// Decides both what the page shows and which clicks act. Every login type other than Google counts
// as a guest.
bool IsLinked()
{
    return PlayerData::Instance().loginType == E::LoginType::Google;
}

// Only the confirm action is set, so declining runs nothing of the caller's.
void Ask(const char* questionKey, std::function<void()> onConfirm)
{
    UIAlertPopup::Open()
        .SetText(
            Loc("ui_text_notify"), Loc(questionKey), Loc("ui_text_accept"), Loc("ui_text_cancel"))
        .SetConfirmAction(std::move(onConfirm));
}

} // namespace

Node AccOptionPage::Layout()
{
    return Column({.gap = theme::Gap}, Identity(), SignIn(),
        Row({.style = theme::Well, .pad = 16, .gap = theme::Gap},
            Label(Loc("ui_text_option_remove_hint"), theme::Muted).Grow(),
            Button(
                theme::Red.Small(), Loc("ui_text_acc_remove_title"), UI_CLICK(OnClick_RemoveAcc))));
}

Node AccOptionPage::Identity()
{
    constexpr float portraitSide = 124;
    return Row({.style = theme::Well, .pad = 16, .gap = 16}, Embed(portrait, portraitSide),
        Column({.grow = 1, .gap = 8},
            Row({.gap = 8}, Label(nicknameText, theme::Heading.Literal()).Grow(),
                Button(theme::Blue.Small(), Loc("ui_text_profile_rename"),
                    UI_CLICK(OnClick_ChangeNickname))),
            Row({.gap = 8}, Label("ID", theme::Muted), Label(uidText, theme::Muted))));
}

Node AccOptionPage::SignIn()
{
    return Column(
        {.style = theme::Well, .grow = 1, .pad = 16, .gap = 16, .justify = Justify::Center},
        Stack({.height = 190, .align = Align::Center}, Rays(260),
            Image("Lobby/ui_icon_lantern").Size(160).Animated(Motion::Bob)),
        Label(linkText, theme::Body.Centered()),
        Row({.gap = theme::Gap, .justify = Justify::Center},
            Button(loginButton, theme::Green, Label(googleLoginText, theme::Value.Centered()),
                UI_CLICK(OnClick_LoginGoogle))
                .Size(260, 96),
            Button(
                logoutButton, theme::Blue, Loc("ui_text_option_logout"), UI_CLICK(OnClick_Logout))
                .Size(260, 96)));
}

void AccOptionPage::OnBuilt()
{
    // The rename popup is given no callback, so a changed profile reaches the labels through this
    // event.
    PlayerEvents::Instance().profileChanged.Subscribe(this, &AccOptionPage::Refresh);
}

void AccOptionPage::Refresh()
{
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    portrait->ShowHero(player.portrait_character_index);
    nicknameText->SetText(player.nick_name);
    uidText->SetText(PlayerData::Instance().UId());
    linkText->SetText(Loc(IsLinked() ? "ui_text_option_linked" : "ui_text_option_guest"));
    googleLoginText->SetText(IsLinked() ? "Signed" : "Sign in with\r\nGoogle");
    // The sign-in button keeps its place and only changes state, while logout is there just for a
    // linked account.
    loginButton->SetState(!IsLinked());
    logoutButton->SetActive(IsLinked());
}

void AccOptionPage::OnClick_ChangeNickname()
{
    PlayClickSound();
    UINicknameChangePopup::Open();
}

void AccOptionPage::OnClick_RemoveAcc()
{
    PlayClickSound();
    UIAccRemoveAlertPopup::Open();
}

void AccOptionPage::OnClick_LoginGoogle()
{
    PlayClickSound();
    if (IsLinked())
        return;
    // The answer may come after the page is gone, so the callback tests its Ref before using it. A
    // failed sign-in is only logged and leaves the page as it was.
    BackendManager::Instance().services.signIn.SignIn(
        [page = Ref<AccOptionPage>(this)](
            bool isSuccess, const std::string& errorMessage, const std::string& token) {
            if (!isSuccess)
                Log::Info("The sign-in for linking ended: {}", errorMessage);
            else if (page)
                page->OnSignedIn(token);
        });
}

void AccOptionPage::OnSignedIn(const std::string& token)
{
    // An identity without an account is linked at once. One that has an account needs the player's
    // consent, because Link then leaves the guest and switches to it.
    if (!BackendManager::Instance().Login().HasGoogleAccount(token))
        return Link(token);
    // The token is captured by copy: the parameter is a reference that need not live until the
    // player answers.
    Ask("ui_text_already_acc_signed_desc", [page = Ref<AccOptionPage>(this), token] {
        if (page)
            page->Link(token);
    });
}

void AccOptionPage::Link(const std::string& token)
{
    BackendLogin& login = BackendManager::Instance().Login();
    const BackendResult result = login.LinkGoogle(token);
    // Refresh follows success because the link state decides the text and both buttons. A conflict
    // is no failure here: it means the identity has an account already, so the login moves to that
    // one. Other errors are logged and nothing on the page changes.
    if (result.IsSuccess())
        Refresh();
    else if (result.statusCode == Status::Conflict)
        login.SwitchToGoogle(token);
    else
        Log::Warning("Linking the account failed: {}", result.ToString());
}

void AccOptionPage::OnClick_Logout()
{
    PlayClickSound();
    if (IsLinked())
        Ask("ui_text_logout_desc", [] { BackendManager::Instance().Login().Logout(); });
}
