/*
 * Opens the newcomers' calendar while it is unlocked and has an unclaimed day, and leaves the
 * layout and the claim to AttendancePopup.
 */
#include "screens/main/attendance/UINewAttendance7Popup.h"

#include "core/ui/Kit.h"
#include "player/rules/Utility.h"
#include "screens/main/menu/UINewAttendance.h"

using namespace ui::nodes;

void UINewAttendance7Popup::Open()
{
    if (Attendance::HasUnclaimedDay(Attendance::Calendar::Newcomer) &&
        !Utility::ContentsLockCheck(E::LockType::new_attendance))
        UIManager::Open<UINewAttendance7Popup>();
}

Node UINewAttendance7Popup::Layout()
{
    return Week(
        Loc("ui_text_new_attendance_title"), "Hero_Mittens", Loc("ui_text_new_attendance_hello"));
}

void UINewAttendance7Popup::OnClick_Reward()
{
    AttendancePopup::OnClick_Reward();
    // Updated after the claim so that it reads the new state; the icon may not exist, hence the
    // test.
    if (auto* icon = UIManager::Instance().GetUI<UINewAttendance>())
        icon->Initialize();
}
