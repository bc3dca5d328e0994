/*
 * Compares the build's version with the latest one the backend names. `Run` sends the request, and
 * `Judge` opens the store alert for an older build and then tells the asker, or raises an error if
 * either version cannot be read.
 */
#include "server/UpdateCheck.h"

#include "core/system/MainSystem.h"
#include "core/ui/Kit.h"
#include "core/ui/UIAlertPopup.h"
#include "engine/base/BuildInfo.h"
#include "engine/base/Log.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "services/backend/BackendClient.h"
#include "services/store/StoreService.h"

using namespace ui::nodes;

void UpdateCheck::Judge(const BackendAnswer<std::string>& answer, std::string_view clientVersion,
    const OnAnswer& onAnswer)
{
    BackendError& error = BackendManager::Instance().Error();
    // There is one alert, and an error's must keep its way to the title.
    if (error.errorState == BackendError::State::Error)
        return;
    const auto latest = Version::Parse(answer.value);
    // An answer that arrives but does not parse counts as a failed check too.
    if (!answer.IsSuccess() || !latest) {
        error.Fail("The version check", answer);
        return;
    }
    const auto client = Version::Parse(clientVersion);
    if (!client) {
        Log::Error("클라이언트 버전 정보가 null 입니다.");
        error.SetError("ERROR_BADNETWORK");
        return;
    }
    // An equal or newer client is not outdated.
    const bool isOutdated = *latest > *client;
    if (isOutdated) {
        UIAlertPopup::Open()
            .SetText(
                Loc("ui_title_update_noti"), Loc("ui_text_update_desc"), Loc("ui_text_to_store"))
            .DeactiveCancleButton()
            .SetConfirmAction(UpdateCheck::OpenStoreLink);
    }
    // The asker is told even when the alert is up, so holding the game back is its own task.
    if (onAnswer)
        onAnswer(*latest, isOutdated);
}

void UpdateCheck::Run(Component& asker, OnAnswer onAnswer)
{
    Log::Info("clientVersion: {}", BuildInfo::Version());
    BackendManager::Instance().services.backend.Send(
        [asker = Ref(asker), onAnswer = std::move(onAnswer)](
            const BackendAnswer<std::string>& answer) {
            if (asker)
                Judge(answer, BuildInfo::Version(), onAnswer);
        },
        &Backend::GetLatestVersion);
}

void UpdateCheck::OpenStoreLink()
{
    if (MainSystem::Instance().IsLocal())
        Log::Info("ToStore!");
    else
        BackendManager::Instance().services.store.OpenStorePage();
}
