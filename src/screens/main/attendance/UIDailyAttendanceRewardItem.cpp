/*
 * Draws one attendance day, whose calendar and number are fixed at construction. Layout picks a
 * narrow or a wide face from the day's number, and Refresh then sets everything that depends on
 * the player's progress, so it has to run after a claim or a change of day.
 */
#include "screens/main/attendance/UIDailyAttendanceRewardItem.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/records/PlayerInformation.h"
#include "widgets/ClaimedMark.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

Node UIDailyAttendanceRewardItem::Layout()
{
    const ui::Text day = Loc("ui_text_day_format", currentIndex);
    Node face;
    // Days before the last are small columns with a label and an item. With seven days, only day 7
    // takes the wide row with the prize's name and the rays.
    if (currentIndex < PlayerInformation::AttendanceDays) {
        face = Column({.pad = {8, 10, 8, 16}, .gap = 6, .align = Align::Center},
            Label(dayText, day, theme::Value), Embed(item));
    } else {
        // The reward's value serves as the key of the item's row, which is needed here for the
        // prize's name.
        const auto& prize = DataManager::Require<ItemInformation>(
            Attendance::GetReward(calendar, currentIndex).value);
        face = Row({.pad = {36, 16}, .gap = theme::Margin},
            Column({.grow = 1, .gap = 4}, Label(dayText, day, theme::Display.Sized(44).Left()),
                Label(Loc(prize.item_name_locale_id), theme::Body)),
            Stack(Rays(340), Embed(item, 128.f)));
    }
    return Button(
        theme::Bare, face.Styled(theme::Card).Clipped().As(bg), UI_CLICK(OnClick_OpenSimpleDetail))
        .Aligned(Align::Stretch)
        .Children({ClaimedMark(72).As(checkImage), RedDot().As(redNoti)});
}

void UIDailyAttendanceRewardItem::Refresh()
{
    const bool isDue = Attendance::IsDue(calendar, currentIndex);
    const bool isToday = Attendance::Today(calendar) == currentIndex;
    // Only today's day is highlighted, and only while it is due. If days 2 and 3 are both due on
    // day 3, both pulse and carry a dot, but day 3 alone is highlighted.
    bg->SetStyle(isDue && isToday ? theme::Selected : theme::Well);
    item->InitializeReward(Attendance::GetReward(calendar, currentIndex));
    // Set in both cases, so that a day stops pulsing once it is claimed.
    item->motion = isDue ? Motion::Pulse : Motion::None;
    checkImage->SetActive(Attendance::IsClaimed(calendar, currentIndex));
    redNoti->SetActive(isDue);
}

void UIDailyAttendanceRewardItem::OnClick_OpenSimpleDetail()
{
    item->OnClick_SimpleDetailPopup();
}
