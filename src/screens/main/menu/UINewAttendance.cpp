/*
 * Puts up a side button that opens the newcomer's calendar, and decides afresh whether to show it
 * each time a change of locks is signalled.
 */
#include "screens/main/menu/UINewAttendance.h"

#include "core/ui/Kit.h"
#include "player/PlayerEvents.h"
#include "player/rules/Attendance.h"
#include "player/rules/Utility.h"
#include "screens/main/menu/SideButton.h"
#include "screens/navigation/Routes.h"

using namespace ui::nodes;

Node UINewAttendance::Layout()
{
    return SideButton("calendar_new", UI_CLICK(OnClick_OpenPopup));
}

void UINewAttendance::Awake()
{
    BaseUI::Awake();
    PlayerEvents::Instance().locksChanged.Subscribe(this, &UINewAttendance::Initialize);
}

void UINewAttendance::Initialize()
{
    // ContentsLockCheck is true while the content is still locked, hence the negation.
    SetActive(Attendance::HasUnclaimedDay(Attendance::Calendar::Newcomer) &&
        !Utility::ContentsLockCheck(E::LockType::new_attendance));
}

void UINewAttendance::OnClick_OpenPopup()
{
    PlayClickSound();
    Route::To(Destination::NewAttendance).Open();
}
