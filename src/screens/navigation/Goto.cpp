/*
 * Leads the player to the screen for a place by looking the place up in tables. Utility::Goto
 * closes the open popups, then tries the windows, the popups, the deal chart and the described
 * places in that order, and acts on the first match. Windows open through the bottom menu and
 * popups through their Route. Each of these, like the chart, is checked for its lock first.
 */
#include "screens/navigation/Goto.h"

#include "battle/hud/UIDealChart.h"
#include "core/ui/UIManager.h"
#include "player/rules/Utility.h"
#include "screens/main/menu/UIMainMenu.h"
#include "screens/navigation/Routes.h"
#include "widgets/UINotiPopup.h"

namespace {

using Place = E::ItemGoToPlace;
using Lock = E::LockType;

/// A place in one of the bottom menu's windows.
struct WindowPlace {
    Place place;
    // Kept for each place, not each window, so one dungeon's entry can be locked while another in
    // the same window is open.
    Lock lock;
    Destination window;
    // Optional because 0 is a real tab: shop_package asks for tab 0, while inventory asks for none
    // and leaves the window as it opens.
    std::optional<int> tab{}; ///< For the dungeon window, the `E::DungeonType` whose entry opens.
};

constexpr WindowPlace WindowPlaces[] = {
    {Place::shop_package, Lock::shop, Destination::Shop, 0},
    {Place::shop_daily_week, Lock::shop, Destination::Shop, 1},
    {Place::shop_currency, Lock::shop, Destination::Shop, 2},
    {Place::dungeon_gold, Lock::dungeon, Destination::Dungeon, 0},
    {Place::dungeon_exp, Lock::dungeon_exp, Destination::Dungeon, 1},
    {Place::dungeon_arti, Lock::dungeon_arti, Destination::Dungeon, 2},
    {Place::dungeon, Lock::dungeon, Destination::Dungeon},
    {Place::common_stat, Lock::common_stat, Destination::Growth},
    {Place::hero, Lock::hero, Destination::Hero},
    {Place::party, Lock::hero, Destination::Hero, 1},
    {Place::gacha_arti, Lock::gacha_arti, Destination::Hero, 2},
    {Place::gacha_char, Lock::gacha, Destination::Summon, 1},
    {Place::gacha_equip, Lock::gacha_equip, Destination::Summon, 2},
    {Place::inventory, Lock::inventory, Destination::Inventory},
    {Place::adv_box, Lock::inventory, Destination::Inventory},
};

/// A popup behind one of the battle screen's own buttons.
struct PopupPlace {
    Place place;
    Lock lock;
    Destination popup;
    std::optional<int> tab{};
};

constexpr PopupPlace PopupPlaces[] = {
    {Place::ads_buff, Lock::ads_buff, Destination::AdsBuff},
    {Place::profile, Lock::profile, Destination::Profile},
    {Place::ranking, Lock::ranking, Destination::Ranking},
    {Place::daily_attendance, Lock::daily_attendance, Destination::DailyAttendance},
    {Place::new_attendance, Lock::new_attendance, Destination::NewAttendance},
    {Place::quest_daily, Lock::quest, Destination::Quest, 0},
};

/// Places that are only described.
constexpr Place ToastPlaces[] = {Place::goto_good_morning, Place::goto_play_min,
    Place::goto_monster_kill, Place::goto_stage_clear, Place::goto_guide_stage_clear,
    Place::goto_summon_boss};

void OpenWindow(UIMainMenu& menu, const WindowPlace& target)
{
    // True means that the content is still locked.
    if (Utility::ContentsLockCheck(target.lock))
        return;
    // Has to come before GotoTab, which does nothing unless the window is open. For gacha_equip
    // this presses Summon and then goes to tab 2.
    menu.Press(target.window);
    if (target.tab)
        Route::To(target.window).GotoTab(*target.tab);
}

void OpenPopup(const PopupPlace& target)
{
    if (Utility::ContentsLockCheck(target.lock))
        return;
    const Route route = Route::To(target.popup);
    // Opened first for the same reason: the tab can only be changed on an open popup. quest_daily
    // opens Quest and then goes to tab 0.
    route.Open();
    if (target.tab)
        route.GotoTab(*target.tab);
}

void OpenDealChart(bool isGuide)
{
    auto* meter = UIManager::Instance().GetUI<UIDealChart>();
    // The chart is tested first, so the lock is not even checked when there is no chart.
    if (!meter || Utility::ContentsLockCheck(Lock::deal_graph))
        return;
    meter->CloseShowSidePopup();
    // In a guide only the side popup is closed, and the chart is left for the player to open.
    if (!isGuide)
        meter->OnClick_Show();
}

} // namespace

void Utility::Goto(Place gotoPlace, bool isGuide, const std::string& goto_desc)
{
    UIMainMenu* menu = UIMainMenu::Find();
    // Both tests come before AllPopupClose, so a refused call leaves the open popups as they are.
    if (!menu || !menu->CheckPopupOpen())
        return;
    menu->AllPopupClose(false);

    const auto* window = std::ranges::find(WindowPlaces, gotoPlace, &WindowPlace::place);
    const auto* popup = std::ranges::find(PopupPlaces, gotoPlace, &PopupPlace::place);
    // Windows open in a guide too. A place from the popup table with `isGuide` falls through to
    // the branches below, matches none of them and opens nothing. A described place without a text
    // shows nothing either.
    if (window != std::end(WindowPlaces))
        OpenWindow(*menu, *window);
    else if (popup != std::end(PopupPlaces) && !isGuide)
        OpenPopup(*popup);
    else if (gotoPlace == Place::deal_graph)
        OpenDealChart(isGuide);
    else if (std::ranges::count(ToastPlaces, gotoPlace) > 0 && !goto_desc.empty())
        UINotiPopup::Open(goto_desc);
}
