#pragma once

#include "engine/ui/View.h"
#include "player/rules/Attendance.h"

class UIInventoryItem;

/// One day of either calendar. The last day's is a wide one.
class UIDailyAttendanceRewardItem : public ui::View {
public:
    UIDailyAttendanceRewardItem(Attendance::Calendar calendar, int day)
        : calendar(calendar), currentIndex(day)
    {
    }

    void Refresh();

protected:
    ui::Node Layout() override;

private:
    void OnClick_OpenSimpleDetail();

    Attendance::Calendar calendar;
    int currentIndex;

    UI_FIELD(ui::Widget, bg, checkImage, redNoti);
    UI_FIELD(ui::Label, dayText);
    UI_FIELD(UIInventoryItem, item);
};
