#pragma once

#include "screens/main/attendance/AttendancePopup.h"

/// The calendar of a player's first seven days.
class UINewAttendance7Popup : public AttendancePopup {
public:
    UINewAttendance7Popup() : AttendancePopup(Attendance::Calendar::Newcomer) {}

    /// Does nothing while it is locked, or once every day is claimed.
    static void Open();

protected:
    ui::Node Layout() override;
    void OnClick_Reward() override;
};
