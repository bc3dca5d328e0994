/*
 * Opens the backend's storage and, when that fails, chooses between a plain error, an offer to
 * rebuild and an offer to start anew. Check returns true only if the storage opened, and then it
 * does not call `onReady`, so the caller must go on by itself. After false, `onReady` may still
 * run later, from a popup's confirm action, once the rebuild or the fresh start has succeeded.
 */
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

void Rebuild(BackendManager& manager, const std::function<void()>& onReady)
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
    // Called straight after the notice is opened, not from its button, so the next step does not
    // depend on the player's answer.
    onReady();
}

void OfferRebuild(BackendManager& manager, std::function<void()> onReady)
{
    // The actions run after this function has returned. They therefore own `onReady`, but hold the
    // manager by reference, so it must outlive the popup.
    UIAlertPopup::Open()
        .SetText(Loc("ui_text_notify"), Loc("ui_title_rebuild_desc"), Loc("ui_title_rebuild"),
            Loc("ui_text_cancel"))
        .SetConfirmAction([&manager, onReady = std::move(onReady)] { Rebuild(manager, onReady); })
        .SetCancelAction([&manager] { manager.Error().SetError(ErrorKey::StorageDamaged); })
        .Active();
}

/// Only the player may start anew over progress that is gone or cannot be read: it is missing, or
/// so damaged that nothing is left to rebuild from, in which case the damaged file is kept.
void OfferNewAccount(BackendManager& manager, StorageFault fault, std::function<void()> onReady)
{
    const auto startAfresh = [&manager, onReady = std::move(onReady)] {
        const BackendResult made = manager.services.backend.Call(&Backend::StartAfresh);
        if (made.IsSuccess())
            onReady();
        else
            manager.Error().Fail("Making new saved data", made);
    };
    const bool isMissing = fault == StorageFault::Missing;
    UIAlertPopup::Open()
        .SetText(Loc("ui_text_notify"),
            Loc(isMissing ? "ui_title_data_missing" : "ui_title_data_unreadable"),
            Loc("ui_title_new_account"), Loc("ui_text_cancel"))
        .SetConfirmAction(startAfresh)
        .SetCancelAction([&manager, isMissing] {
            manager.Error().SetError(
                isMissing ? ErrorKey::StorageMissing : ErrorKey::StorageDamaged);
        })
        .Active();
}

} // namespace

bool Check(BackendManager& manager, std::function<void()> onReady)
{
    BackendClient& backend = manager.services.backend;
    const BackendResult opened = backend.Call(&Backend::Initialize);
    if (opened.IsSuccess())
        return true;
    if (opened.storageFault == StorageFault::Damaged) {
        Log::Warning("The saved data is damaged: {}", opened.ToString());
        // A survey that fails counts like one that finds nothing: a value of 3 offers the rebuild,
        // while 0 or a failed call offers a new account.
        if (const auto survey = backend.Call(&Backend::SurveyDamage);
            survey.IsSuccess() && survey.value > 0)
            OfferRebuild(manager, std::move(onReady));
        else
            OfferNewAccount(manager, opened.storageFault, std::move(onReady));
        return false;
    }
    if (opened.storageFault == StorageFault::Missing) {
        Log::Warning("The saved data is missing: {}", opened.ToString());
        OfferNewAccount(manager, opened.storageFault, std::move(onReady));
        return false;
    }
    // Any other failure is only reported. Nothing says here that the data is lost, so no offer to
    // replace it is made.
    manager.Error().Fail("Opening the saved data", opened);
    return false;
}

} // namespace StorageRescue
