/*
 * Joins the events of the player, server, battle and widget layers to the screens that answer
 * them, so those layers need not know any screen. Each helper takes one event object and
 * subscribes to its signals; an emitted signal then opens a popup, follows a route or applies a
 * rule. The application connects all this before Boot, so that signals raised during the boot
 * already have their listeners.
 */
#include "app/Wiring.h"

#include "battle/BattleEvents.h"
#include "battle/heroes/BaseCharacter.h"
#include "core/ui/UIManager.h"
#include "player/PlayerEvents.h"
#include "screens/main/account/UIReviewPopup.h"
#include "screens/main/buffs/BuffCard.h"
#include "screens/main/idle/UIDarkModePopup.h"
#include "screens/main/idle/UIIdleSituationPopup.h"
#include "screens/main/items/UIItemDetailPopup.h"
#include "screens/main/items/UISimpleDetailPopup.h"
#include "screens/main/notices/UIAccLevelUpPopup.h"
#include "screens/main/notices/UICombatPowerPopup.h"
#include "screens/main/notices/UIContentsNotiPopup.h"
#include "screens/main/notices/UIContentsOpenNotiPopup.h"
#include "screens/main/offline/UIOfflineRewardPopup.h"
#include "screens/main/tutorial/TalkObserver.h"
#include "screens/navigation/Goto.h"
#include "screens/navigation/Routes.h"
#include "screens/shop/store/UIAdsPackagePopup.h"
#include "screens/shop/store/UIPackagePopup.h"
#include "server/ServerEvents.h"
#include "widgets/WidgetEvents.h"

namespace {

/// A queued popup that is locked, or has nothing to show, passes its turn on.
void OpenQueued(Destination destination)
{
    // The route is looked up after it was opened: finding no popup means that none came up, and
    // the queue would stop here if the next were not asked for.
    const Route route = Route::To(destination);
    route.Open();
    if (!route.Find())
        UIManager::Instance().OpenNextPopup();
}

void ConnectPlayer(PlayerEvents& events)
{
    events.accountLevelGained.Subscribe(UIAccLevelUpPopup::Open);
    events.summonLevelGained.Subscribe([](const std::string& heading, const std::string& line) {
        UIContentsNotiPopup::Open(heading, line, true, false);
    });
    events.contentsOpened.Subscribe(UIContentsOpenNotiPopup::OpenInTurn);
    events.packageOffered.Subscribe([](const std::string& id) { UIPackagePopup::Open(id); });
    events.adsPackageOffered.Subscribe([](const std::string& id) { UIAdsPackagePopup::Open(id); });
    events.reviewRequested.Subscribe(UIReviewPopup::Open);
    // Also how the main scene leads a player back to the entry of the dungeon just left.
    events.gotoRequested.Subscribe(Utility::Goto);
}

void ConnectServer(ServerEvents& events)
{
    // Opened directly, outside the popup queue, so unlike the attendance popups below it has no
    // turn to pass on.
    events.powerSavingDue.Subscribe([] { Route::To(Destination::PowerSaving).Open(); });
    events.dailyAttendanceDue.Subscribe([] { OpenQueued(Destination::DailyAttendance); });
    events.newAttendanceDue.Subscribe([] { OpenQueued(Destination::NewAttendance); });
    events.adsBuffExpired.Subscribe(ApplyAdsBuffs);
}

void ConnectBattle(BattleEvents& events)
{
    events.combatPowerChanged.Subscribe(UICombatPowerPopup::Open);
    // The main scene raises this before it settles the time away, and only for an absence long
    // enough to be rewarded.
    events.offlineRewardDue.Subscribe(UIOfflineRewardPopup::Open);
    // A question and not a signal: one function that returns a value, so a later assignment would
    // replace it. It looks for the two popups afresh at every call, and either one is enough.
    events.isPowerSaving = [] {
        UIManager& screens = UIManager::Instance();
        return screens.FindPopup<UIIdleSituationPopup>() || screens.FindPopup<UIDarkModePopup>();
    };
    events.heroJoined.Subscribe([](BaseCharacter& hero) {
        // Heroes without this component join in silence.
        if (auto* talk = hero.GetComponent<TalkObserver>())
            talk->Show();
    });
}

void ConnectWidgets(WidgetEvents& events)
{
    events.itemDetailRequested.Subscribe(UIItemDetailPopup::Open);
    events.simpleDetailRequested.Subscribe(UISimpleDetailPopup::Open);
}

} // namespace

// The event objects are reached through their Instance calls, so they have to be available by the
// time this runs.
void ConnectSignals()
{
    ConnectPlayer(PlayerEvents::Instance());
    ConnectServer(ServerEvents::Instance());
    ConnectBattle(BattleEvents::Instance());
    ConnectWidgets(WidgetEvents::Instance());
}
