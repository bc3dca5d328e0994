#pragma once

#include "core/types/S.h"
#include "core/ui/BasePopup.h"

/// Celebrates items that have already been granted. Closing it opens the next queued popup.
class UIRewardPopup : public BasePopup {
public:
    /// While another reward popup is open, the list waits in the popup queue.
    static void Open(const std::vector<S::ItemStruct>& items);
    /// Shows heroes first, then artifacts, equipment and goods, each in a popup of its own. What
    /// cannot be shown at once waits in the popup queue.
    static void OpenByGroup(const std::vector<S::ItemStruct>& items);

    using BasePopup::Initialize;
    /// Closes at once for an empty list.
    void Initialize(const std::vector<S::ItemStruct>& items);
    void Close() override;

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Widget, contents);
};
