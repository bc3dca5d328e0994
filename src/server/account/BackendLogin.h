#pragma once

#include "services/backend/BackendResult.h"

#include <functional>

class BackendManager;

/// Signs the player in and out. "Google" names the federated route, whoever provides it.
class BackendLogin {
public:
    using OnDone = std::function<void(bool isSuccess)>;

    explicit BackendLogin(BackendManager& manager) : manager(manager) {}

    /// Raises the error of a failure, except of one that leaves the choice to the player: the
    /// fault `LostKey` tells that the device has lost the key to a guest that is still stored,
    /// and `UnmatchedKey` that its key opens no stored guest while that guest is still stored.
    BackendResult GuestLogin();
    /// Whether a guest sign-in failed on one of those two faults.
    static bool IsKeyInDoubt(const BackendResult& result);
    /// The player's choice, once the key is lost or opens nothing: a guest of their own who
    /// starts anew.
    void StartNewGuest();
    /// True from a sign-in with an identity until the logout.
    static bool WantsAutoLogin();
    /// Resumes the account that was used last.
    void AutoLogin(const OnDone& onDone);
    /// Lets the player choose an identity and signs in to its account.
    void GoogleLogin(const OnDone& onDone = {});
    void GoogleLoginCallback(
        bool isSuccess, const std::string& errorMessage, const std::string& token);
    void SignOutGoogleLogin();
    void GameServicesLogin();
    /// For developers: signs up, or signs in when the id exists.
    void CustomSignUp(const std::string& id, const std::string& pw);
    bool CustomLogin(const std::string& id, const std::string& pw);

    /// Status 409 when the nickname is taken, 400 when the backend does not allow it.
    BackendResult CheckNickname(const std::string& nickname);
    bool UpdateNickname(const std::string& nickname);

    // For the account screens, with a token from `services.signIn.SignIn`.
    bool HasGoogleAccount(const std::string& token);
    /// Turns the guest into the identity's account. Status 409 when that has one already.
    BackendResult LinkGoogle(const std::string& token);
    // Each of these ends at the title with the player forgotten, or changes nothing and gives
    // false.
    /// Saves, then signs in to the identity's account in place of this one.
    bool SwitchToGoogle(const std::string& token);
    /// Saves, then signs out. The stored rows stay.
    bool Logout();
    /// Deletes the account.
    bool Withdraw();

    bool isLoginSuccess = false;
    /// This run created the player. The battle scene's set-up clears it.
    bool isFirstLogin = false;

private:
    void GetAccessCode();
    bool AuthorizeGoogle(const std::string& token);
    void ReportCustomRefusal(const BackendResult& result);
    bool SaveNow();
    void LeaveToTitle(bool stillSignedIn);

    BackendManager& manager;
};
