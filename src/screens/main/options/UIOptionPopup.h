#pragma once

#include "core/ui/BasePopup.h"

class UITabGroup;

/// The options: the device's settings on one tab, the account on the other.
class UIOptionPopup : public BasePopup {
public:
    static void Open();

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UITabGroup, tabGroup);
};
