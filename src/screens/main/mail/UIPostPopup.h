#pragma once

#include "core/ui/BasePopup.h"

/// The mailbox. It fetches the mail whenever it opens, and by hand once a minute.
class UIPostPopup : public BasePopup {
public:
    static void Open();

    void Initialize() override;
    void Close() override;
    /// Shows the mail as it was last fetched.
    void CreatePostItem();

protected:
    ui::Node Layout() override;

private:
    void RefreshResetTime();
    void OnClick_ResetPost();

    UI_FIELD(ui::Label, resetTimeText);
    UI_FIELD(ui::Button, resetButton);
    UI_FIELD(ui::List, itemList);
    UI_FIELD(ui::Widget, emptyGroup);
};
