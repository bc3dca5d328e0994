/*
 * Shows a button with the time left of a package offer and opens the package's window when
 * pressed. The seconds live in the player's tracking record; while the button is enabled, each
 * tick of UTCTimer takes one off and redraws the label, and a failed IsOffered hides the button.
 */
#include "screens/main/menu/DracoPackage.h"

#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/records/OpeningEvent.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/Utility.h"
#include "screens/main/menu/SideButton.h"
#include "screens/navigation/Routes.h"
#include "server/time/UTCTimer.h"

using namespace ui::nodes;

namespace {

// IsLoaded comes first, so the short-circuit keeps the records from being read before they are
// loaded.
bool IsOffered()
{
    return PlayerUtil::IsLoaded() &&
        PlayerUtil::GetPlayerInformation().eventPackagePaid != OpeningEvent::Ahead &&
        PlayerUtil::GetPlayerTracking().draco_package_remain_seconds > 0;
}

std::string TimeLeft()
{
    const auto left =
        Utility::GetDateTime(PlayerUtil::GetPlayerTracking().draco_package_remain_seconds);
    return Format("{0}H {1}M", left.hours, left.minutes);
}

} // namespace

Node DracoPackage::Layout()
{
    return SideButton("gift", UI_CLICK(OnClick_OpenPopup))
        .Animated(Motion::Wiggle)
        .Children({Label(timeText, theme::Accent.Sized(18).Centered())
                .Width(96)
                .At(Anchor::Bottom, {0, 16})});
}

void DracoPackage::OnEnable()
{
    UTCTimer::Instance().onSecondsAction.SubscribeOnce(this, &DracoPackage::RefreshTime);
}

void DracoPackage::OnDisable()
{
    if (UTCTimer::HasInstance())
        UTCTimer::Instance().onSecondsAction.Unsubscribe(this);
}

void DracoPackage::Refresh()
{
    if (IsOffered())
        timeText->SetText(TimeLeft());
    else
        SetActive(false);
}

void DracoPackage::RefreshTime()
{
    if (!IsOffered()) {
        SetActive(false);
        return;
    }
    // With 1 second left, this tick goes to 0 and still draws the label; the next one finds
    // nothing offered and hides the button.
    --PlayerUtil::GetPlayerTracking().draco_package_remain_seconds;
    timeText->SetText(TimeLeft());
}

void DracoPackage::OnClick_OpenPopup()
{
    PlayClickSound();
    Route::To(Destination::EventPackage).Open();
}
