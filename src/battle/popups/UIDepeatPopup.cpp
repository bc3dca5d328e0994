/*
 * Shows the defeat dialog with its reason, a set of shortcuts and a five-second countdown that
 * closes it. The two constructor flags are set before Layout and Initialize read them: Layout
 * picks the icon, Initialize the texts and which shortcuts are offered. The shortcuts come from
 * one table, and a table index links each button to its click handler, which asks for the move
 * through PlayerEvents.
 */
#include "battle/popups/UIDepeatPopup.h"

#include "battle/BattleEvents.h"
#include "battle/popups/PopupEffects.h"
#include "battle/popups/UIVictoryPopup.h"
#include "core/system/Fixed.h"
#include "core/ui/Kit.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/Utility.h"

using namespace ui::nodes;

namespace {

struct Destination {
    E::ItemGoToPlace place;
    E::LockType lock;
    const char* icon;
    const char* caption;
};

using Place = E::ItemGoToPlace;
using Lock = E::LockType;
// The order matters: Layout names rows 1 and 5 as the ads and dungeon buttons that Initialize may
// hide, so a row inserted before them would hide the wrong shortcut. The two hero rows lead to the
// same place under the same lock and differ in icon and caption.
constexpr Destination Destinations[] = {
    {Place::gacha_char, Lock::gacha, "Lobby/ui_icon_summon", "ui_text_depeat_summon"},
    {Place::ads_buff, Lock::ads_buff, "Lobby/ui_icon_ads_buff", "ui_text_depeat_buff"},
    {Place::common_stat, Lock::common_stat, "Lobby/ui_icon_growth", "ui_text_depeat_growth"},
    {Place::hero, Lock::hero, "Lobby/ui_icon_hero", "ui_text_depeat_hero"},
    {Place::hero, Lock::hero, "Equip/equip_tanker_armor_rare", "ui_text_depeat_equip"},
    {Place::dungeon, Lock::dungeon, "Lobby/ui_icon_dungeon", "ui_text_depeat_dungeon"},
};

constexpr int ShowSeconds = 5;

} // namespace

void UIDepeatPopup::Open(bool reasonIsTime, bool isDungeon)
{
    UIManager& screens = UIManager::Instance();
    // The hook may be unset, hence the test before the call. UIVictoryPopup::Open makes the
    // matching check for this popup, so whichever of the two comes first keeps the other out.
    const auto& isPowerSaving = BattleEvents::Instance().isPowerSaving;
    if ((isPowerSaving && isPowerSaving()) || screens.FindPopup<UIVictoryPopup>() ||
        screens.FindOpenPopup<UIDepeatPopup>())
        return;
    screens.CreatePopupLastSibling<UIDepeatPopup>(true, reasonIsTime, isDungeon);
}

Node UIDepeatPopup::Layout()
{
    return Dialog(Loc("ui_text_depeat"),
        Row({.style = theme::Well, .gap = 16},
            Image(reasonIsTime ? "Lobby/ui_icon_clock" : "Lobby/ui_icon_lantern")
                .Named(reasonIsTime ? "timeIcon" : "hpIcon")
                .Size(96)
                .Animated(Motion::Wiggle),
            Column({.grow = 1, .gap = 4},
                Label(reasonText, theme::Title.Colored(theme::color::Short)),
                Label(descText, theme::Body))),
        Label(Loc("ui_text_depeat_advice"), theme::Accent.Centered()),
        Wrap({.gap = theme::Gap, .justify = Justify::Center}, DestinationButton(0),
            DestinationButton(1).As(adsButton), DestinationButton(2), DestinationButton(3),
            DestinationButton(4), DestinationButton(5).As(dungeonButton)),
        Label(timeText, theme::Muted.Centered()));
}

Node UIDepeatPopup::DestinationButton(int index)
{
    const Destination& destination = Destinations[index];
    // Read once while the dialog is built, and used for looks only: a locked shortcut is dimmed
    // and shows a padlock, while OnClick_Goto asks again and does the refusing.
    const bool isLocked = Utility::ContentsLockCheck(destination.lock);
    return Button(theme::CardButton,
        Column({.gap = 4, .align = Align::Center},
            Stack(Image(destination.icon).Size(76).Alpha(isLocked ? 0.35f : 1),
                Image("UI/lock").Size(40).At(Anchor::Center).Hidden(!isLocked)),
            Label(Loc(destination.caption), theme::Small)),
        UI_CLICK(OnClick_Goto, index))
        .Size(180, 144);
}

void UIDepeatPopup::Initialize()
{
    PopupEffects::LiftOverCurtain(*this);
    reasonText->SetText(Loc(reasonIsTime ? "ui_text_time_depeat" : "ui_text_hp_depeat"));
    descText->SetText(Loc(reasonIsTime ? "ui_text_time_depeat_desc" : "ui_text_hp_depeat_desc"));
    adsButton->SetActive(!PlayerUtil::GetPlayerInformation().ads_paid);
    dungeonButton->SetActive(isDungeon);
    StartRoutine(CoCountDown());
}

Routine UIDepeatPopup::CoCountDown()
{
    // The text is set before the test for zero, so the count runs 5, 4, 3, 2, 1, 0 with five waits
    // between, and the popup closes as soon as 0 is written.
    for (int remainTime = ShowSeconds;; --remainTime) {
        timeText->SetText(Loc("ui_text_depeat_closing", remainTime));
        if (remainTime == 0)
            break;
        co_await Fixed::FixedWaitForSeconds(1);
    }
    Close();
}

void UIDepeatPopup::OnClick_Goto(int index)
{
    if (index < 0 || index >= std::ssize(Destinations))
        return;
    const Destination& destination = Destinations[index];
    if (!Utility::ContentsLockCheck(destination.lock))
        PlayerEvents::Instance().gotoRequested.Emit(destination.place, false, {});
}
