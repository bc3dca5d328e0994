/*
 * Turns several sign-in routes into one shared outcome, `isLoginSuccess`, and gives
 * `SwitchToGoogle`, `Logout` and `Withdraw` a common end in `LeaveToTitle`. Routes built on `Call`
 * have their result at once, while `AutoLogin`, `GoogleLogin` and `GameServicesLogin` answer
 * through callbacks that capture `this`, so this object must outlive them. Leaving an account
 * keeps a fixed order: save if the account lives on, let the backend act, and only then stop
 * saving and load the title.
 */
#include "server/account/BackendLogin.h"

#include "core/scene/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "player/PlayerData.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "services/backend/BackendClient.h"
#include "services/signin/SignInService.h"

namespace {

constexpr std::string_view AutoLoginKey = "AutoLogin";

void SetAutoLogin(bool on)
{
    // Stored as 1 or 0, because `WantsAutoLogin` takes exactly 1 as a yes.
    Settings::Current().SetInt(AutoLoginKey, on ? 1 : 0);
}

} // namespace

bool BackendLogin::IsKeyInDoubt(const BackendResult& result)
{
    return result.storageFault == StorageFault::LostKey ||
        result.storageFault == StorageFault::UnmatchedKey;
}

BackendResult BackendLogin::GuestLogin()
{
    const BackendResult result = manager.services.backend.Call(&Backend::GuestLogin);
    isLoginSuccess = result.IsSuccess();
    // The title asks the player what to do about it.
    if (!isLoginSuccess && !IsKeyInDoubt(result))
        manager.Error().Fail("The guest sign-in", result, ErrorKey::BadLogin);
    return result;
}

void BackendLogin::StartNewGuest()
{
    const BackendResult result = manager.services.backend.Call(&Backend::StartNewGuest);
    isLoginSuccess = result.IsSuccess();
    // A doubtful key gets no exception here, unlike in `GuestLogin`: the player has already chosen
    // to start anew, so every failure raises the error.
    if (!isLoginSuccess)
        manager.Error().Fail("Starting a new guest", result, ErrorKey::BadLogin);
}

bool BackendLogin::WantsAutoLogin()
{
    return Settings::Current().GetInt(AutoLoginKey) == 1;
}

// `onDone` is called without a test, unlike in `GoogleLogin`, so it must not be empty. A failure
// raises no error here; the caller learns of it from the false that `onDone` is given.
void BackendLogin::AutoLogin(const OnDone& onDone)
{
    manager.services.backend.Send(
        [this, onDone](const BackendResult& result) {
            isLoginSuccess = result.IsSuccess();
            onDone(isLoginSuccess);
        },
        &Backend::LoginWithToken);
}

void BackendLogin::GoogleLogin(const OnDone& onDone)
{
    manager.services.signIn.SignIn(
        [this, onDone](bool isSuccess, const std::string& errorMessage, const std::string& token) {
            GoogleLoginCallback(isSuccess, errorMessage, token);
            // `isLoginSuccess` alone would not do: a cancelled sign-in leaves it as it was, so it
            // may still be true from an earlier one.
            if (onDone)
                onDone(isSuccess && isLoginSuccess);
        });
}

void BackendLogin::GoogleLoginCallback(
    bool isSuccess, const std::string& errorMessage, const std::string& token)
{
    // Changing one's mind is no error, and must not be reported as one.
    if (!isSuccess)
        Log::Info("No sign-in: {}", errorMessage);
    else
        isLoginSuccess = AuthorizeGoogle(token);
}

// Leaves `isLoginSuccess` to its callers: `GoogleLoginCallback` stores the returned value there,
// and `SwitchToGoogle` sets it through `LeaveToTitle`.
bool BackendLogin::AuthorizeGoogle(const std::string& token)
{
    const BackendResult result =
        manager.services.backend.Call(&Backend::AuthorizeFederation, token, FederationType::Google);
    if (result.IsSuccess())
        SetAutoLogin(true);
    else
        manager.Error().Fail("The federated sign-in", result, ErrorKey::BadLogin);
    return result.IsSuccess();
}

void BackendLogin::SignOutGoogleLogin()
{
    manager.services.signIn.SignOut([this](bool isSuccess, const std::string& error) {
        if (isSuccess)
            return;
        Log::Warning("Signing out failed: {}", error);
        manager.Error().SetError(ErrorKey::BadNetwork);
    });
}

void BackendLogin::GameServicesLogin()
{
    manager.services.signIn.Authenticate([this](bool isSuccess) {
        if (isSuccess)
            GetAccessCode();
        else
            Log::Info("The game services did not authenticate the player");
    });
}

// Chains three requests, each started by the answer to the one before: an access code, its
// exchange for a token, and the sign-in with that token. The lambdas are built last step first and
// capture one another by value, since they may run after this method has returned.
void BackendLogin::GetAccessCode()
{
    const auto onSignedIn = [this](const BackendResult& result) {
        isLoginSuccess = result.IsSuccess();
        if (!isLoginSuccess)
            manager.Error().Fail("The game-services sign-in", result, ErrorKey::BadLogin);
    };
    const auto onExchanged = [this, onSignedIn](const BackendAnswer<std::string>& accessToken) {
        // A failed exchange goes straight to the last step, so both failures end in the same field
        // and the same error.
        if (!accessToken.IsSuccess())
            onSignedIn(accessToken);
        else
            manager.services.backend.Send(onSignedIn, &Backend::AuthorizeFederation,
                accessToken.value, FederationType::GameServices);
    };
    manager.services.signIn.RequestAccessCode([this, onExchanged](const std::string& code) {
        manager.services.backend.Send(onExchanged, &Backend::ExchangeAccessCode, code);
    });
}

// A conflict means that the id exists, so the same id and password are tried as a sign-in.
// `CustomLogin` then sets `isLoginSuccess` anew and reports its own refusal, and `isFirstLogin` is
// left alone because no player was created.
void BackendLogin::CustomSignUp(const std::string& id, const std::string& pw)
{
    const BackendResult result = manager.services.backend.Call(&Backend::CustomSignUp, id, pw);
    isLoginSuccess = result.IsSuccess();
    if (isLoginSuccess)
        isFirstLogin = true;
    else if (result.statusCode == Status::Conflict)
        CustomLogin(id, pw);
    else
        ReportCustomRefusal(result);
}

bool BackendLogin::CustomLogin(const std::string& id, const std::string& pw)
{
    const BackendResult result = manager.services.backend.Call(&Backend::CustomLogin, id, pw);
    isLoginSuccess = result.IsSuccess();
    if (!isLoginSuccess)
        ReportCustomRefusal(result);
    return isLoginSuccess;
}

// The three listed statuses raise the error; any other, such as a 500, is just logged. The caller
// still sees the failure in `isLoginSuccess`.
void BackendLogin::ReportCustomRefusal(const BackendResult& result)
{
    const int status = result.statusCode;
    if (status == Status::BadRequest || status == Status::Unauthorized ||
        status == Status::Forbidden)
        manager.Error().Fail("The custom sign-in", result);
    else
        Log::Warning("The custom sign-in failed: {}", result.ToString());
}

BackendResult BackendLogin::CheckNickname(const std::string& nickname)
{
    return manager.services.backend.Call(&Backend::CheckNickname, nickname);
}

bool BackendLogin::UpdateNickname(const std::string& nickname)
{
    return manager.services.backend.Call(&Backend::UpdateNickname, nickname).IsSuccess();
}

// Only the status `Ok` counts as a yes; any other answer, a failed request included, gives false.
bool BackendLogin::HasGoogleAccount(const std::string& token)
{
    return manager.services.backend.Call(&Backend::CheckFederation, token, FederationType::Google)
               .statusCode == Status::Ok;
}

// Raises no error, so that the caller can tell a conflict from other failures by its status. On a
// failure the login type and the auto-login setting stay as they were.
BackendResult BackendLogin::LinkGoogle(const std::string& token)
{
    BackendResult result =
        manager.services.backend.Call(&Backend::LinkFederation, token, FederationType::Google);
    if (result.IsSuccess()) {
        PlayerData::Instance().loginType = E::LoginType::Google;
        // The guest route no longer leads to this account.
        SetAutoLogin(true);
    }
    return result;
}

bool BackendLogin::SaveNow()
{
    BackendResult saved;
    // The callback fills a local by reference, so `CoSync` has to call it before it returns.
    manager.CoSync([&](const BackendResult& result) { saved = result; });
    if (!saved.IsSuccess())
        manager.Error().Fail("Saving before leaving the account", saved);
    return saved.IsSuccess();
}

bool BackendLogin::SwitchToGoogle(const std::string& token)
{
    // The save comes first, because after the authorization another account is signed in. If it
    // fails, the authorization is never tried.
    if (!SaveNow() || !AuthorizeGoogle(token))
        return false;
    LeaveToTitle(true);
    return true;
}

bool BackendLogin::Logout()
{
    BackendClient& backend = manager.services.backend;
    if (!SaveNow())
        return false;
    // The kind of account has to be asked before the logout, while there is still a signed-in user
    // to ask about. If either call fails, the guest key and the auto-login setting stay untouched.
    const auto user = backend.Call(&Backend::GetUserInfo);
    if (!user.IsSuccess() || !backend.Call(&Backend::Logout).IsSuccess())
        return false;
    // The device's guest may be somebody else, whose only way back in is that key.
    if (user.value.kind == AccountKind::Guest)
        backend.Call(&Backend::ForgetGuest);
    LeaveToTitle(false);
    return true;
}

bool BackendLogin::Withdraw()
{
    // No save is needed for an account that is about to be deleted. Nothing changes on the device
    // until the backend has confirmed the deletion.
    if (!manager.services.backend.Call(&Backend::Withdraw).IsSuccess())
        return false;
    LeaveToTitle(false);
    return true;
}

void BackendLogin::LeaveToTitle(bool stillSignedIn)
{
    // The records stay until the title wakes, for whatever still runs in this frame, but from here
    // on they belong to nobody.
    manager.StopSaving();
    isLoginSuccess = stillSignedIn;
    isFirstLogin = false;
    // After `Logout` the title finds auto-login off; after `SwitchToGoogle` it stays on, for the
    // new account.
    SetAutoLogin(stillSignedIn);
    SceneManager::Instance().LoadSceneStandard(SceneName::Title);
}
