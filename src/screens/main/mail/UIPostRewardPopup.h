#pragma once

#include "core/ui/BasePopup.h"

/// One mail, opened: its whole text, all that is attached, and the button that takes it.
class UIPostRewardPopup : public BasePopup {
public:
    /// By its position in `BackendPost::GetPosts`.
    static void Open(int index);

    using BasePopup::Initialize;
    void Initialize(int postIndex);

protected:
    ui::Node Layout() override;

private:
    void OnClick_PostRecieve();

    int index = 0;

    UI_FIELD(ui::Label, titleText, inDateTimeText, descText);
    UI_FIELD(ui::Widget, contents);
    UI_FIELD(ui::Button, receiveButton);
};
