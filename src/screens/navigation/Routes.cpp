/*
 * Turns a destination into a small set of function pointers for one popup class, so callers can
 * open it, find it, change its tab or ask about unsaved changes without knowing the class.
 * Route::To picks the class and RouteTo fills the pointers from what that class offers. A Route
 * holds no popup: it looks for the open one on each call, so it can be kept while the screen opens
 * and closes.
 */
#include "screens/navigation/Routes.h"

#include "core/ui/UIManager.h"
#include "screens/heroes/figures/UIFigurePopup.h"
#include "screens/heroes/window/UIHeroPopup.h"
#include "screens/main/account/UIAccInformationPopup.h"
#include "screens/main/attendance/UIDailyAttendancePopup.h"
#include "screens/main/attendance/UINewAttendance7Popup.h"
#include "screens/main/buffs/UIAdsBuffPopup.h"
#include "screens/main/dungeon/UIDungeonPopup.h"
#include "screens/main/growth/UICommonGrowthPopup.h"
#include "screens/main/idle/UIDarkModePopup.h"
#include "screens/main/idle/UIIdleSituationPopup.h"
#include "screens/main/mail/UIPostPopup.h"
#include "screens/main/options/UIOptionPopup.h"
#include "screens/main/quests/UIQuestPopup.h"
#include "screens/main/ranking/UIRankingPopup.h"
#include "screens/main/tutorial/UITutorialDialogPopup.h"
#include "screens/shop/inventory/UIInventoryPopup.h"
#include "screens/shop/store/UIEventPackagePopup.h"
#include "screens/shop/store/UIShopPopup.h"
#include "screens/shop/summon/UISummonPopup.h"

namespace {

/// A popup with a static `Open()`, and perhaps `GotoTab(int)` and `GetIsPartyChanged()`.
template <class Popup>
Route RouteTo()
{
    Route route;
    // The lambdas here capture nothing, which is what lets them convert to plain function
    // pointers.
    route.open = [] { Popup::Open(); };
    route.find = []() -> BasePopup* { return UIManager::Instance().FindOpenPopup<Popup>(); };
    // Decided at compile time. For a class without a matching GotoTab the pointer stays null and
    // Route::GotoTab does nothing, so renaming that method in a popup still builds but its tabs
    // are no longer reached.
    if constexpr (requires(Popup& popup) { popup.GotoTab(0); })
        route.gotoTab = [](BasePopup& popup, int tab) { static_cast<Popup&>(popup).GotoTab(tab); };
    if constexpr (requires(Popup& popup) { popup.GetIsPartyChanged(); }) {
        // The cast holds only for a popup of this same class, which is what `find` of the same
        // Route returns. Do not pass it a popup found through another Route.
        route.hasUnsavedChanges = [](BasePopup& popup) {
            return static_cast<Popup&>(popup).GetIsPartyChanged();
        };
    }
    return route;
}

} // namespace

Route Route::To(Destination destination)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new destination that lacks one.
    switch (destination) {
    case Destination::Growth:
        return RouteTo<UICommonGrowthPopup>();
    case Destination::Hero:
        return RouteTo<UIHeroPopup>();
    case Destination::Dungeon:
        return RouteTo<UIDungeonPopup>();
    case Destination::Inventory:
        return RouteTo<UIInventoryPopup>();
    case Destination::Summon:
        return RouteTo<UISummonPopup>();
    case Destination::Shop:
        return RouteTo<UIShopPopup>();
    case Destination::Profile:
        return RouteTo<UIAccInformationPopup>();
    case Destination::Mail:
        return RouteTo<UIPostPopup>();
    case Destination::AdsBuff:
        return RouteTo<UIAdsBuffPopup>();
    case Destination::NewAttendance:
        return RouteTo<UINewAttendance7Popup>();
    case Destination::Figure:
        return RouteTo<UIFigurePopup>();
    case Destination::EventPackage:
        return RouteTo<UIEventPackagePopup>();
    case Destination::Quest:
        return RouteTo<UIQuestPopup>();
    case Destination::Ranking:
        return RouteTo<UIRankingPopup>();
    case Destination::DailyAttendance:
        return RouteTo<UIDailyAttendancePopup>();
    case Destination::IdleReport:
        return RouteTo<UIIdleSituationPopup>();
    case Destination::PowerSaving:
        return RouteTo<UIDarkModePopup>();
    case Destination::Options:
        return RouteTo<UIOptionPopup>();
    case Destination::Help:
        return RouteTo<UITutorialDialogPopup>();
    }
    // Every enumerator returns above, so this is reached only by a value outside the enum's list,
    // such as one cast from a number.
    throw std::invalid_argument("unknown destination");
}

void Route::GotoTab(int tab) const
{
    // Does nothing in two cases: the screen is not open, or its class has no tabs and the pointer
    // is null.
    if (BasePopup* popup = Find(); popup && gotoTab)
        gotoTab(*popup, tab);
}

bool Route::HasUnsavedChanges() const
{
    BasePopup* popup = Find();
    // The order matters, as each test guards the next. A closed screen and a class without
    // GetIsPartyChanged both give false.
    return popup && hasUnsavedChanges && hasUnsavedChanges(*popup);
}
