/*
 * Shows the idle kills, time and loot in a dialog, redrawn once a second. Opening it leaves the
 * count as it is; OnClick_Reset starts it anew. Its start time and kill counter are separate from
 * those of the dark mode popup, and its time is measured in UTC.
 */
#include "screens/main/idle/UIIdleSituationPopup.h"

#include "battle/managers/EnemyManager.h"
#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "screens/main/idle/LootTally.h"
#include "server/time/UTCTimer.h"

using namespace ui::nodes;

void UIIdleSituationPopup::Open()
{
    UIManager::Open<UIIdleSituationPopup>();
}

Node UIIdleSituationPopup::Layout()
{
    return Dialog(Loc("ui_text_idle_title"),
        Stack({.height = 140, .align = Align::Center}, Rays(280),
            Image("Lobby/ui_icon_offline").Size(124).Animated(Motion::Bob)),
        Embed(tally), Label(Loc("ui_text_idle_hint"), theme::Muted.Centered()),
        Button(theme::Blue, Loc("ui_text_idle_reset"), UI_CLICK(OnClick_Reset))
            .Width(300)
            .Self(Align::Center));
}

void UIIdleSituationPopup::Initialize()
{
    StartRoutine(CoRefresh());
}

Routine UIIdleSituationPopup::CoRefresh()
{
    for (;;) {
        Refresh();
        co_await WaitForSecondsRealtime(1);
    }
}

void UIIdleSituationPopup::Refresh()
{
    const DateTime now = UTCTimer::Instance().CurUtcTime();
    tally->Refresh(now - LocalCache::Instance().idleSituationTime.value_or(now),
        EnemyManager::Instance().cumulativeIdleKillAmount);
}

void UIIdleSituationPopup::OnClick_Reset()
{
    PlayClickSound();
    // Goes first because it sets the UTC clock from the server, and the next line stores that
    // clock's time as the new start.
    tally->Reset();
    LocalCache::Instance().idleSituationTime = UTCTimer::Instance().CurUtcTime();
    EnemyManager::Instance().cumulativeIdleKillAmount = 0;
    // Shows the zeroes at once instead of at the routine's next turn.
    Refresh();
}
