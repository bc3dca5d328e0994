/*
 * Covers the battle with a dim clock page and reports what has been won since it opened.
 * Initialize covers the world view, zeroes the count and starts a routine that redraws the page
 * once a second. The start time lives in LocalCache and the kills in EnemyManager, so the battle
 * can go on counting while this page merely reads. The page closes when a press and its release
 * lie far enough apart.
 */
#include "screens/main/idle/UIDarkModePopup.h"

#include "battle/managers/EnemyManager.h"
#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "engine/graphics/WorldView.h"
#include "engine/platform/Platform.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "screens/main/idle/LootTally.h"
#include "screens/shop/inventory/UIBoxRewardPopup.h"
#include "screens/shop/summon/results/UICharacterSummonRewardPopup.h"
#include "screens/shop/summon/results/UIEquipSummonRewardPopup.h"

using namespace ui::nodes;

namespace {

/// A swipe is longer than this, in canvas units.
constexpr float LongestTouch = 100;
constexpr float ClockSize = 140;
constexpr float Dimness = 0.25f;

// Folds to a chain of "or" over the popup types, so the search stops at the first one found.
template <class... Popups>
bool IsAnyOpen()
{
    return (UIManager::Instance().FindPopup<Popups>() || ...);
}

} // namespace

void UIDarkModePopup::Open()
{
    if (!IsAnyOpen<UICharacterSummonRewardPopup, UIEquipSummonRewardPopup, UIBoxRewardPopup>())
        UIManager::Open<UIDarkModePopup>();
}

Node UIDarkModePopup::Layout()
{
    const Node report = Column({.pad = {48, 40}, .gap = theme::Gap},
        Row({.gap = 8, .justify = Justify::End}, Image("Lobby/ui_icon_battery").Size(44),
            Label(batteryText, theme::Value))
            .As(battery),
        Spacer(), Label(timeText, theme::Title.Sized(ClockSize).Centered()),
        Label(dayText, theme::Heading.Centered().Colored(theme::color::Muted)),
        Stack({.height = 280, .align = Align::Center},
            Image("UI/glow").Size(360).Tint(theme::color::Accent).Alpha(0.4f).At(Anchor::Center),
            Image("Lobby/ui_icon_lantern").Size(176).Animated(Motion::Bob)),
        Row({.gap = theme::Gap, .justify = Justify::Center}, Image(stageIcon).Size(48),
            Label(stageText, theme::Title)),
        Embed(tally), Spacer(),
        Row({.gap = 16, .justify = Justify::Center}, Image("UI/arrow_left").Size(28),
            Label(Loc("ui_text_dark_mode_swipe"), theme::Value), Image("UI/arrow_right").Size(28))
            .Animated(Motion::Pulse));
    // It reaches past the edges, since the page grows as it opens.
    const auto night = [] { return Stack({.style = theme::Night}).Fill().Margin(-64); };
    // The layers run from back to front: an opaque night over the battle, the report, a second
    // night at a quarter of full strength that dims the report, and a bare button over everything
    // to catch the swipe.
    return FullScreen(night(), report.Grow(), night().Alpha(Dimness),
        Button(swipeArea, theme::Bare, Node{})
            .Fill()
            .OnPress(UI_CLICK(PressDown))
            .OnRelease(UI_CLICK(PressUp)));
}

void UIDarkModePopup::Initialize()
{
    WorldView::Current().CoverWith(*this);
    // Comes before the routine starts, so its first Refresh already shows zero time and kills.
    Reset();
    StartRoutine(CoRefresh());
}

void UIDarkModePopup::Reset()
{
    tally->Reset();
    // Local time, as in Refresh, which subtracts this value from the local clock; the two must
    // come from the same clock.
    LocalCache::Instance().darkModeTime = Platform::LocalTime();
    EnemyManager::Instance().cumulativeKillAmount = 0;
}

Routine UIDarkModePopup::CoRefresh()
{
    for (;;) {
        Refresh();
        // Waits in real time, so the clock does not depend on the game's time scale.
        co_await WaitForSecondsRealtime(1);
    }
}

void UIDarkModePopup::Refresh()
{
    const DateTime now = Platform::LocalTime();
    timeText->SetText(now.ToString("HH:mm"));
    dayText->SetText(now.ToString("yyyy/MM/dd"));

    const std::optional<float> charge = Platform::BatteryLevel();
    // Where the platform reports no charge, the whole battery row is hidden. Otherwise the
    // fraction is cut down to a whole percent: 0.579 shows as 57%.
    battery->SetActive(charge.has_value());
    batteryText->SetText(Format("{0}%", static_cast<int>(charge.value_or(0) * 100)));

    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    // Playing stage 12 with stage 15 playable counts as repeating; playing 15 shows the climbing
    // icon.
    const bool isRepeating = player.playing_stage < player.playable_stage;
    stageIcon->SetSprite(isRepeating ? "Lobby/ui_icon_stage_repeat" : "Lobby/ui_icon_stage_climb");
    stageText->SetText(Loc("ui_text_stage_step_kor", player.playing_stage));
    // Without a stored start the span is now minus now, which is zero.
    tally->Refresh(now - LocalCache::Instance().darkModeTime.value_or(now),
        EnemyManager::Instance().cumulativeKillAmount);
}

void UIDarkModePopup::PressDown()
{
    PlayClickSound();
    touchPosition = UIManager::GetCanvas().Pointer();
}

void UIDarkModePopup::PressUp()
{
    PlayClickSound();
    // The direction does not matter, just the straight distance. From (200, 300) to (260, 380) is
    // exactly 100 and keeps the page open; a little more closes it.
    if (Distance(touchPosition, UIManager::GetCanvas().Pointer()) > LongestTouch)
        Close();
}
