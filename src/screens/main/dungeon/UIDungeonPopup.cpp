/*
 * Frames the daily dungeon page with a heading and a countdown to the daily reset, and starts that
 * countdown again when the day changes. `GotoTab` switches no tab: it opens the entry popup of one
 * dungeon.
 */
#include "screens/main/dungeon/UIDungeonPopup.h"

#include "core/ui/Kit.h"
#include "screens/main/dungeon/DailyDungeonPage.h"
#include "screens/main/dungeon/UIDungeonEnterPopup.h"
#include "server/ServerEvents.h"
#include "server/time/UTCTimer.h"
#include "widgets/Counters.h"

using namespace ui::nodes;

void UIDungeonPopup::Open()
{
    UIManager::Open<UIDungeonPopup>();
}

void UIDungeonPopup::Closed()
{
    // Does nothing when the window is not open.
    if (auto* window = UIManager::Instance().FindOpenPopup<UIDungeonPopup>())
        window->Close();
}

Node UIDungeonPopup::Layout()
{
    return FullPage(PageHead(Row(Label(Loc("ui_text_dungeon_desc"), theme::Title).Grow(),
                        ResetCountdown(timeText))),
        PageBody(Tabs(tabGroup, {{Loc("ui_text_daily_dungeons"), Embed<DailyDungeonPage>(), {}}})));
}

void UIDungeonPopup::Initialize()
{
    tabGroup->Initialize(0);
    ServerEvents::Instance().dayChanged.Subscribe(this, &UIDungeonPopup::RestartCountdown);
    RestartCountdown();
}

void UIDungeonPopup::RestartCountdown()
{
    // The label's earlier timer is let go before a new one is set, as this runs again on each day
    // change.
    UTCTimer::Instance().ReleaseTimer(timeText.Get());
    UTCTimer::Instance().SetTimer(timeText.Get(), E::ContentsResetTerm::Daily);
}

void UIDungeonPopup::GotoTab(int dungeonType)
{
    // The number is cast unchecked, so callers must pass a value of `E::DungeonType`.
    UIDungeonEnterPopup::Open(static_cast<E::DungeonType>(dungeonType));
}
