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

namespace {

void Answer(const BackendAnswer<std::string>& answer, const UpdateCheck::OnAnswer& onAnswer)
{
    // There is one alert, and an error's must keep its way to the title.
    if (BackendManager::Instance().Error().errorState == BackendError::State::Error)
        return;
    const auto latest = Version::Parse(answer.value);
    const auto client = Version::Parse(BuildInfo::Version());
    if (!answer.IsSuccess() || !latest || !client) {
        BackendManager::Instance().Error().Fail("The version check", answer);
        return;
    }
    const bool isOutdated = *latest > *client;
    if (isOutdated) {
        UIAlertPopup::Open()
            .SetText(
                Loc("ui_title_update_noti"), Loc("ui_text_update_desc"), Loc("ui_text_to_store"))
            .DeactiveCancleButton()
            .SetConfirmAction(UpdateCheck::OpenStoreLink);
    }
    if (onAnswer)
        onAnswer(*latest, isOutdated);
}

} // namespace

void UpdateCheck::Run(Component& asker, OnAnswer onAnswer)
{
    Log::Info("clientVersion: {}", BuildInfo::Version());
    BackendManager::Instance().services.backend.Send(
        [asker = Ref(asker), onAnswer = std::move(onAnswer)](
            const BackendAnswer<std::string>& answer) {
            if (asker)
                Answer(answer, onAnswer);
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
