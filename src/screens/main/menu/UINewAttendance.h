#pragma once

#include "core/ui/BaseUI.h"

/// The button of the newcomer's calendar. It shows while any of the days is unclaimed.
class UINewAttendance : public BaseUI {
public:
    /// Shows or hides it.
    void Initialize() override;

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    void OnClick_OpenPopup();
};
