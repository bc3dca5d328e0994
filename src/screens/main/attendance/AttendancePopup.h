#pragma once

#include "core/ui/BasePopup.h"
#include "engine/ui/Text.h"
#include "player/rules/Attendance.h"

class UIDailyAttendanceRewardItem;

/// What the two calendars share: seven days, and one button that claims all that are due.
/// Closing one opens the next queued popup, which after a claim is the reward's.
class AttendancePopup : public BasePopup {
public:
    void Initialize() override;
    void Close() override;

protected:
    explicit AttendancePopup(Attendance::Calendar calendar) : calendar(calendar) {}

    /// The layout, with the figure of a `host` who speaks the `greeting`.
    ui::Node Week(ui::Text title, std::string_view host, ui::Text greeting);
    virtual void OnClick_Reward();

private:
    void Refresh();

    Attendance::Calendar calendar;

    UI_ARRAY(UIDailyAttendanceRewardItem, rewardItems);
    UI_FIELD(ui::Button, rewardButton);
};
