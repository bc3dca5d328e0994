#pragma once

#include "screens/main/attendance/AttendancePopup.h"

/// The calendar that begins again every seven days.
class UIDailyAttendancePopup : public AttendancePopup {
public:
    UIDailyAttendancePopup() : AttendancePopup(Attendance::Calendar::Daily) {}

    /// Does nothing while it is locked.
    static void Open();

protected:
    ui::Node Layout() override;
    void OnClick_Reward() override;
};
