#pragma once

#include "core/types/E.h"
#include "screens/main/notices/NoticeBanner.h"

/// Announces a content that a guide quest has opened. Closing it opens the next queued popup.
class UIContentsOpenNotiPopup : public NoticeBanner {
public:
    static void Open(E::LockType lockType);
    /// Queues a banner for each content, then runs one queued popup.
    static void OpenInTurn(const std::vector<E::LockType>& contents);

    void Close() override;

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Label, targetFormatText);
};
