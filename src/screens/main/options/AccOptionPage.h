#pragma once

#include "core/ui/UITabGroup.h"

class HeroPortrait;

/// Who is playing, and the ways to link, leave or delete the account.
class AccOptionPage : public Page {
public:
    void Initialize() override { Refresh(); }
    void Refresh();

protected:
    ui::Node Layout() override;
    void OnBuilt() override;

private:
    ui::Node Identity();
    ui::Node SignIn();
    void OnSignedIn(const std::string& token);
    /// Makes the guest that identity's account or, if it has one already, switches to that.
    void Link(const std::string& token);

    void OnClick_ChangeNickname();
    void OnClick_LoginGoogle();
    void OnClick_Logout();
    void OnClick_RemoveAcc();

    UI_FIELD(HeroPortrait, portrait);
    UI_FIELD(ui::Label, nicknameText, uidText, googleLoginText, linkText);
    UI_FIELD(ui::Button, loginButton, logoutButton);
};
