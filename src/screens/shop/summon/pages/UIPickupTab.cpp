/*
 * Draws a banner's tab and counts down to its end. The time is written when the view is built and
 * then every second from the shared timer, measured against server time. Selection comes from
 * outside through SetSelect.
 */
#include "screens/shop/summon/pages/UIPickupTab.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerEvents.h"
#include "player/rules/Items.h"
#include "player/rules/SummonRewards.h"
#include "player/rules/Utility.h"
#include "server/time/UTCTimer.h"

using namespace ui::nodes;

Node UIPickupTab::Layout()
{
    const auto& banner = DataManager::Require<PickupGachaListInformation>(pickupGachaListIndex);
    const auto& hero =
        DataManager::Require<CharacterListInformation>(Utility::GetHeroId(banner.pickup_char_id));
    const Node face =
        Stack({.width = 216, .height = 96}, Image("Pickup/ui_pickup_tap_" + hero.index).Fill(),
            Column({.width = 124}, Label(Loc(hero.name_loc_id), theme::Heading.Sized(24)),
                Label(remainTimeText, theme::Small.Sized(18)))
                .At(Anchor::Left, {14, 0}),
            Stack({.style = theme::Selection}).Fill().As(select), RedDot().As(redNoti));
    return Button(theme::Bare, face, onClickAction);
}

void UIPickupTab::OnBuilt()
{
    RefreshRemainTime();
    UTCTimer::Instance().onSecondsAction.Subscribe(this, &UIPickupTab::RefreshRemainTime);
}

void UIPickupTab::SetSelect(bool isSelect)
{
    select->SetActive(isSelect);
    // Reads the seen flag now, so a banner has to be marked seen before this call for its dot to
    // go.
    redNoti->SetActive(!Summon::Utility::IsBannerSeen(pickupGachaListIndex));
}

void UIPickupTab::RefreshRemainTime()
{
    const auto& banner = DataManager::Require<PickupGachaListInformation>(pickupGachaListIndex);
    const double left =
        (DateTime::Parse(banner.pickup_end_date) - Utility::ServerNow()).TotalSeconds();
    // Less than a full second counts as over, as does a negative rest after the end date.
    if (left < 1) {
        remainTimeText->SetText(Loc("ui_text_not_event_time"));
        return;
    }
    // The cap comes before the cast, since a double beyond int's range has no defined conversion.
    const auto [days, hours, minutes] = Utility::GetDateTime(
        static_cast<int>(std::min<double>(left, std::numeric_limits<int>::max())));
    // 90000 seconds, which is 25 hours, read 1D 1H; 7500 seconds read 2H 5M.
    remainTimeText->SetText(
        days > 0 ? Format("{0}D {1}H", days, hours) : Format("{0}H {1}M", hours, minutes));
}
