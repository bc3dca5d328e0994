#pragma once

#include "core/ui/BasePopup.h"

/// The title's choice between a linked account and a guest. Closing it starts the sign-in that was
/// chosen, which is the guest's unless the other was tapped.
class UIConnectAccPopup : public BasePopup {
public:
    enum class LoginType { Google = 0, Guest = 1 };

    static void Open();
    static void Closed();

    void OnClick_GoogleLogin() { Choose(LoginType::Google); }
    void OnClick_GuestLogin() { Choose(LoginType::Guest); }
    void Close() override;

protected:
    ui::Node Layout() override;

private:
    void Choose(LoginType type);

    LoginType loginType = LoginType::Guest;
};
