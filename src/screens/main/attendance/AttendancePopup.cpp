/*
 * Builds and runs the week of rewards for whichever calendar the derived popup names. Refresh
 * redraws the days and the button from the Attendance rules, at the start and whenever the server
 * day changes. A claim queues the reward popup, closes this one, which opens what is queued, and
 * syncs at the end.
 */
#include "screens/main/attendance/AttendancePopup.h"

#include "core/ui/Kit.h"
#include "player/records/PlayerInformation.h"
#include "screens/main/attendance/UIDailyAttendanceRewardItem.h"
#include "server/BackendManager.h"
#include "server/ServerEvents.h"
#include "widgets/UIRewardPopup.h"

using namespace ui::nodes;

Node AttendancePopup::Week(ui::Text title, std::string_view host, ui::Text greeting)
{
    constexpr int lastDay = PlayerInformation::AttendanceDays;
    constexpr int columns = 3;
    constexpr float hostScale = 1.15f;
    // With seven days and three columns, the grid holds days 1 to 6 in two rows, as i runs from 0
    // to 5, and day 7 is embedded below it.
    return Dialog(std::move(title),
        Row({.pad = {12, 0}, .gap = theme::Gap}, Actor(host, hostScale).Size(140),
            Stack({.style = theme::Bubble, .grow = 1, .pad = {20, 16}},
                Label(std::move(greeting), theme::Speech.Wrapped()))),
        Grid(columns, {.gap = theme::Gap},
            Each(lastDay - 1, [this](int i) { return Embed(rewardItems, calendar, i + 1); })),
        Embed(rewardItems, calendar, lastDay),
        Button(rewardButton, theme::Green, Loc("ui_text_claim"), UI_CLICK(OnClick_Reward)));
}

void AttendancePopup::Initialize()
{
    ServerEvents::Instance().dayChanged.Subscribe(this, &AttendancePopup::Refresh);
    Refresh();
}

void AttendancePopup::Refresh()
{
    for (const Ref<UIDailyAttendanceRewardItem>& day : rewardItems)
        day->Refresh();
    // One due day is enough to enable the button, since a claim covers the calendar and not a
    // single day.
    const bool isDue = Attendance::HasDueDay(calendar);
    rewardButton->SetState(isDue);
    rewardButton->SetText(Loc(isDue ? "ui_text_claim" : "ui_text_attendance_tomorrow"));
}

void AttendancePopup::OnClick_Reward()
{
    PlayClickSound();
    const std::vector<S::ItemStruct> rewards = Attendance::Claim(calendar);
    if (rewards.empty()) {
        // Nothing was due: nothing is granted or shown, and the records are saved as they are.
        BackendManager::Instance().Sync();
        return;
    }
    // Has to be queued before Close, which opens the next popup. The callback keeps its own copy
    // of the rewards, because it may run after this method has returned.
    UIManager::Instance().popupStack.emplace([rewards] { UIRewardPopup::Open(rewards); });
    Close();
    // Last, because a save may begin a new day, which queues the calendars again.
    BackendManager::Instance().Sync();
}

void AttendancePopup::Close()
{
    // Without this a second call during closing would open another queued popup.
    if (IsClosing())
        return;
    BasePopup::Close();
    UIManager::Instance().OpenNextPopup();
}
