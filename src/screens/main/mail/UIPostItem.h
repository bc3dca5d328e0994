#pragma once

#include "engine/ui/View.h"

class UIInventoryItem;

/// One mail in the mailbox, with its first attachment.
class UIPostItem : public ui::View {
public:
    /// By its position in `BackendPost::GetPosts`.
    void Initialize(int postIndex);

protected:
    ui::Node Layout() override;

private:
    void OnClick_OpenRecievePopup();

    int index = 0;

    UI_FIELD(ui::Label, titleText, descText, inDateText);
    UI_FIELD(UIInventoryItem, item);
    UI_FIELD(ui::Widget, letter);
};
