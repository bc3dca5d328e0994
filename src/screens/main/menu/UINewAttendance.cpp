#include "screens/main/menu/UINewAttendance.h"

#include "core/ui/Kit.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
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
    const auto& days = PlayerUtil::GetPlayerInformation().new_attendance_reward_dict;
    const bool allClaimed = std::ranges::all_of(days, [](const auto& day) { return day.second; });
    SetActive(!allClaimed && !Utility::ContentsLockCheck(E::LockType::new_attendance));
}

void UINewAttendance::OnClick_OpenPopup()
{
    PlayClickSound();
    Route::To(Destination::NewAttendance).Open();
}
