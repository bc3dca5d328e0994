/*
 * Opens the repeating calendar and reports the visit to the notices, the guide quest and the
 * tutorial. The layout and the claim come from AttendancePopup; this class adds its texts, its
 * host and a sound.
 */
#include "screens/main/attendance/UIDailyAttendancePopup.h"

#include "core/sound/SoundManager.h"
#include "core/ui/Kit.h"
#include "player/notices/RedNotiManager.h"
#include "player/rules/QuestUtility.h"
#include "player/rules/Utility.h"
#include "screens/main/attendance/UINewAttendance7Popup.h"
#include "widgets/tutorial/TutorialManager.h"

using namespace ui::nodes;

void UIDailyAttendancePopup::Open()
{
    UIManager& popups = UIManager::Instance();
    // A locked or already open calendar returns before the tracking below, so tapping again while
    // it is open does not count as another visit.
    if (Utility::ContentsLockCheck(E::LockType::daily_attendance) ||
        popups.FindOpenPopup<UIDailyAttendancePopup>())
        return;
    RedNotiManager::Instance().CheckDailyAttendance();
    popups.CreatePopup<UIDailyAttendancePopup>();

    constexpr auto visit = E::QuestClearType::check_daily_attendance;
    // Reported after the popup is created, so the tutorial is notified when the calendar already
    // exists.
    Quest::Utility::GuideTracking(visit, 1);
    TutorialManager::Instance().Tracking(visit, E::TutorialNavigationType::daily_attendance);
    // The guide introduces both calendars at once.
    if (Quest::Utility::GetCurrentGuideQuest().clear_type == visit)
        popups.popupStack.emplace(UINewAttendance7Popup::Open);
}

Node UIDailyAttendancePopup::Layout()
{
    return Week(
        Loc("ui_text_daily_attendance_title"), "Hero_Lark", Loc("ui_text_daily_attendance_hello"));
}

void UIDailyAttendancePopup::OnClick_Reward()
{
    // Played on each click, before the base method finds out whether anything is due.
    SoundManager::Instance().PlayOneShot("SummonAndReward_Complete");
    AttendancePopup::OnClick_Reward();
}
