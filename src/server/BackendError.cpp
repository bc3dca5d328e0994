/*
 * Holds the game's error state and shows it as an alert whose button loads the title. The client's
 * hook raises the conditions that any request can meet, and callers bring other failures to
 * `Fail`. Either way the text is recorded first; the alert then opens at once or, when
 * `owedToTitle` is set, as the next title run begins. Until such a run clears the state, loading
 * any other scene leads back to the title.
 */
#include "server/BackendError.h"

#include "core/scene/SceneManager.h"
#include "core/text/Localization.h"
#include "core/ui/UIAlertPopup.h"
#include "engine/base/Log.h"
#include "server/LoadingOverlay.h"
#include "services/backend/BackendClient.h"

namespace {

/// The key of a failure that ends the game whichever request meets it; null for any other.
const char* KeyOfCondition(BackendFailure failure)
{
    switch (failure) {
    case BackendFailure::Maintenance:
        return ErrorKey::Maintenance;
    case BackendFailure::TooManyRequests:
    case BackendFailure::TooManyRequestsLocal:
        return ErrorKey::TooManyRequests;
    case BackendFailure::OtherDevice:
        return ErrorKey::OtherDevice;
    case BackendFailure::DeviceBlocked:
        return ErrorKey::DeviceBlocked;
    default:
        // Null leaves the failure to `Fail`, which skips those with a key here so that they are
        // not raised twice.
        return nullptr;
    }
}

// There is no default case, so a fault without a case of its own gets the caller's key, just as
// `None` does.
const char* KeyOfFault(StorageFault fault, const char* fallback)
{
    switch (fault) {
    case StorageFault::Damaged:
        return ErrorKey::StorageDamaged;
    case StorageFault::Newer:
        return "ERROR_STORAGE_NEWER";
    case StorageFault::Unwritable:
        return "ERROR_STORAGE_UNWRITABLE";
    case StorageFault::LostKey:
        return "ERROR_STORAGE_LOSTKEY";
    case StorageFault::UnmatchedKey:
        return "ERROR_STORAGE_UNMATCHEDKEY";
    case StorageFault::Missing:
        return ErrorKey::StorageMissing;
    case StorageFault::None:
        break;
    }
    return fallback;
}

/// Two errors can come before any table has loaded, and so carry their own words.
std::string TextOf(const std::string& errorDesc)
{
    const bool korean = Localization::Instance().GetGlobalLanguage() == E::Language::kor;
    if (errorDesc == ErrorKey::Maintenance)
        return korean ? "점검 중 입니다." : "It's under inspection.";
    if (errorDesc == ErrorKey::BadLogin)
        return korean ? "잘못된 로그인입니다." : "Invalid login.";
    return Utility::ToText(errorDesc);
}

void GoToTitle()
{
    SceneManager::Instance().LoadSceneStandard(SceneName::Title);
}

} // namespace

void BackendError::Initialize(BackendClient& client)
{
    errorState = State::Normal;
    client.onFailure.SubscribeOnce(this, [this](const BackendResult& result) {
        if (const char* key = KeyOfCondition(result.failure))
            SetError(key);
    });
    // An alert goes with its scene, and another switch can overtake the one to the title.
    SceneManager::Instance().sceneLoaded.SubscribeOnce(this, [this](std::string_view scene) {
        // The debt is noted before the switch, or the title run would clear the error instead of
        // showing it.
        if (errorState == State::Error && scene != SceneName::Title) {
            owedToTitle = true;
            GoToTitle();
        }
    });
}

void BackendError::Record(const std::string& errorDesc)
{
    errorText = TextOf(errorDesc);
    errorState = State::Error;
}

void BackendError::SetError(const std::string& errorDesc)
{
    // With no screens there is nothing to hold an alert, so the title has to show it.
    if (!UIManager::HasInstance()) {
        SetErrorOnTitle(errorDesc);
        return;
    }
    Record(errorDesc);
    ShowAlert();
}

void BackendError::Fail(std::string_view request, const BackendResult& result, const char* key)
{
    Log::Error("{} failed: {}", request, result.ToString());
    // The hook has raised those already.
    if (!KeyOfCondition(result.failure))
        SetError(KeyOfFault(result.storageFault, key));
}

void BackendError::SetErrorOnTitle(const std::string& errorDesc)
{
    Record(errorDesc);
    owedToTitle = true;
    GoToTitle();
}

void BackendError::BeginTitleRun()
{
    // The debt is paid once. The state stays `Error` while the alert is up, and the run that its
    // button starts finds no debt and returns to `Normal`.
    if (std::exchange(owedToTitle, false))
        ShowAlert();
    else
        errorState = State::Normal;
}

void BackendError::KeepAlertUp()
{
    // An error still owed is left for the title to show, which avoids a second alert on the way
    // there.
    if (errorState == State::Error && !owedToTitle && alertAction.expired())
        ShowAlert();
}

void BackendError::ShowAlert()
{
    const auto action = std::make_shared<std::function<void()>>(GoToTitle);
    // After this call only the popup's confirm action holds the pointer, so `alertAction` expires
    // when the popup drops or replaces that action, and `KeepAlertUp` can tell.
    alertAction = action;
    LoadingOverlay::Hide();
    UIAlertPopup::Open()
        .SetText(
            Utility::ToText("ui_text_notify"), errorText, Utility::ToText("ui_text_accept"), "")
        .DeactiveCancleButton()
        .SetConfirmAction([action] { (*action)(); })
        .Active();
}
