#include "server/save/StorageRescue.h"

#include "core/ui/Kit.h"
#include "core/ui/UIAlertPopup.h"
#include "engine/base/Log.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "services/backend/BackendClient.h"

using ui::nodes::Loc;

namespace StorageRescue {
namespace {

void Rebuild(BackendManager& manager, const std::function<void()>& onRebuilt)
{
    const auto kept = manager.services.backend.Call(&Backend::RebuildDamaged);
    if (!kept.IsSuccess()) {
        manager.Error().Fail("Rebuilding the saved data", kept);
        return;
    }
    UIAlertPopup::Open()
        .SetText(Loc("ui_text_notify"), Loc("ui_title_rebuilt", kept.value), Loc("ui_text_accept"))
        .DeactiveCancleButton()
        .Active();
    onRebuilt();
}

void OfferRebuild(BackendManager& manager, std::function<void()> onRebuilt)
{
    UIAlertPopup::Open()
        .SetText(Loc("ui_text_notify"), Loc("ui_title_rebuild_desc"), Loc("ui_title_rebuild"),
            Loc("ui_text_cancel"))
        .SetConfirmAction(
            [&manager, onRebuilt = std::move(onRebuilt)] { Rebuild(manager, onRebuilt); })
        .SetCancelAction([&manager] { manager.Error().SetError(ErrorKey::StorageDamaged); })
        .Active();
}

} // namespace

bool Check(BackendManager& manager, std::function<void()> onRebuilt)
{
    BackendClient& backend = manager.services.backend;
    const BackendResult opened = backend.Call(&Backend::Initialize);
    if (opened.IsSuccess())
        return true;
    if (opened.storageFault == StorageFault::Damaged) {
        if (const auto survey = backend.Call(&Backend::SurveyDamage);
            survey.IsSuccess() && survey.value > 0) {
            Log::Warning("The saved data is damaged: {}", opened.ToString());
            OfferRebuild(manager, std::move(onRebuilt));
            return false;
        }
    }
    manager.Error().Fail("Opening the saved data", opened);
    return false;
}

} // namespace StorageRescue
