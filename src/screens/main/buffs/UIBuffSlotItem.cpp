/*
 * Runs one timed buff's card, from the free first start through advertisements to levelling by
 * kills. Refresh derives the card's whole look from the tracking record and from whether the
 * player has paid to be rid of advertisements. It is called by the popup's timer, after each
 * enemy's death and after a level-up. Starting a buff goes through the free function Activate,
 * which does not depend on the card, since an advertisement may outlast it.
 */
#include "screens/main/buffs/UIBuffSlotItem.h"

#include "battle/managers/EnemyManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/AdsBuffUtility.h"
#include "player/rules/Utility.h"
#include "screens/main/buffs/UIAdsBuffPopup.h"
#include "server/BackendManager.h"
#include "server/ads/AdsManager.h"
#include "widgets/tutorial/UITutorial.h"

using namespace ui::nodes;

namespace {

using Step = E::TutorialNavigationType;

/// In the order of `E::AdsBuffType`.
constexpr Step TutorialSteps[] = {
    Step::ads_buff_slot_1, Step::ads_buff_slot_2, Step::ads_buff_slot_3, Step::ads_buff_slot_4};

// Looks the record up with at(), so each buff type must already have an entry in the dictionary.
const AdsBuffTrackingInformation& BuffOf(E::AdsBuffType type)
{
    return PlayerUtil::GetPlayerTracking().adsBuffDict.at(type);
}

/// The popup may have closed since the advertisement began.
void Activate(E::AdsBuffType type)
{
    // The record changes first, so that the stats, the notices and the sync below all work from
    // the started buff.
    AdsBuff::Utility::Activate(type);
    ApplyAdsBuffs();
    BackendManager::Instance().Sync();
    if (auto* popup = UIManager::Instance().FindOpenPopup<UIAdsBuffPopup>())
        popup->Refresh();
}

} // namespace

Node UIBuffSlotItem::Layout()
{
    const std::string name(E::ToString(adsBuffType));
    return Column({.pad = 16, .gap = 10},
        Label(Loc("ui_text_buff_" + name), theme::Value.Sized(26).Centered()),
        Row({.gap = 16, .justify = Justify::Center}, Emblem(name),
            Column({.width = 130, .align = Align::Center}, Label(levelText, theme::Accent),
                Label(statValueText, theme::Title.Colored(theme::color::Gain)))),
        Row({.gap = 6}, Image("Lobby/ui_icon_kill").Size(32), Bar(fill, theme::BlueBar).Grow()),
        Actions())
        .As(bg);
}

Node UIBuffSlotItem::Actions()
{
    const auto pointer = [this] {
        // The type is used as an index, so it has to convert to 0 to 3. A fifth buff type would
        // need a fifth step in the table.
        return TutorialPointer({TutorialSteps[static_cast<int>(adsBuffType)]});
    };
    const Node adsFace = Row({.gap = 8}, Image("Lobby/ui_icon_ads").Size(36),
        Label(Loc("ui_text_buff_start"), theme::Value));
    // All the alternatives are built side by side, and Refresh chooses which to show. The first
    // two both carry the tutorial pointer, so it has a target whichever of them is visible.
    return Row({.height = 64, .gap = 8, .align = Align::Stretch},
        Button(firstRewardButton, theme::Green.Small(), Loc("ui_text_buff_start_free"),
            UI_CLICK(OnClick_FirstReward))
            .Grow()
            .Children({RedDot(), pointer()}),
        Button(adsButton, theme::Blue.Small(), adsFace, UI_CLICK(OnClick_Ads))
            .Grow()
            .Children({pointer()}),
        Row({.style = theme::Trough, .grow = 1, .gap = 8, .justify = Justify::Center},
            Image("Lobby/ui_icon_clock").Size(32), Label(timeText, theme::Value))
            .As(timeGo),
        IconButton(theme::Yellow, "UI/arrow_up", UI_CLICK(OnClick_LevelUp))
            .Size(64)
            .Children({RedDot()})
            .As(levelUpButton));
}

void UIBuffSlotItem::Initialize()
{
    // Kills feed the progress bar, so the card follows them as they happen and does not wait for
    // the next second.
    EnemyManager::Instance().EnemyDeathEvent.SubscribeOnce(this, &UIBuffSlotItem::OnEnemyDeath);
    // Other levels leave the stat untouched here.
    if (AdsBuff::Utility::IsMaxLevel(adsBuffType))
        AdsBuff::Utility::SetStat(adsBuffType);
}

void UIBuffSlotItem::Refresh()
{
    const AdsBuffTrackingInformation& buff = BuffOf(adsBuffType);
    const bool isMax = AdsBuff::Utility::IsMaxLevel(adsBuffType);
    ShowWorking(buff.IsActive());
    statValueText->SetText(Format("{0}%", AdsBuff::Utility::GetLevelValue(adsBuffType)));
    levelText->SetText(isMax ? ui::Text("Lv.MAX") : Loc("text_level_format", buff.level));
    // The goal is the number of kills that the current level's row asks for.
    ShowProgress(buff.monsteKillCount,
        AdsBuff::Utility::GetLevelInformation(buff.level).lv_up_monster_kill, isMax);

    // Without advertisements the buffs run and level up by themselves.
    const bool byHand = !PlayerUtil::GetPlayerInformation().ads_paid;
    // Level 0 means never started, and such a buff offers only the free start. At level 1 the card
    // shows the advertisement button while the buff is idle and the clock while it runs, with the
    // arrow added when a level-up is possible. A player who has paid gets neither the free start
    // nor the arrow.
    const bool isUntried = byHand && buff.level <= 0;
    firstRewardButton->SetActive(isUntried);
    adsButton->SetActive(!isUntried && !buff.IsActive());
    timeGo->SetActive(!isUntried && buff.IsActive());
    levelUpButton->SetActive(byHand && !isUntried && AdsBuff::Utility::CanLevelUp(adsBuffType));
    // A countdown would mean nothing to a player who has paid, so a fixed text takes its place.
    if (byHand)
        RefreshTime();
    else
        timeText->SetText(Loc("ui_text_buff_always_on"));
}

void UIBuffSlotItem::RefreshTime()
{
    const auto [minutes, seconds] = Utility::GetTime(BuffOf(adsBuffType).remainTimeSeconds);
    // The minutes are dropped when there are none: 1 and 5 give "1M 5S", while 0 and 45 give
    // "45S".
    timeText->SetText(
        minutes <= 0 ? Format("{0}S", seconds) : Format("{0}M {1}S", minutes, seconds));
}

void UIBuffSlotItem::OnEnemyDeath()
{
    // Has to run before the test below, which reads the button's visibility as the answer to
    // whether a level-up is waiting.
    Refresh();
    if (levelUpButton->IsActiveSelf())
        RedNotiManager::Instance().CheckAdsBuff();
}

void UIBuffSlotItem::OnClick_FirstReward()
{
    PlayClickSound();
    // Refreshes the open popup and this card with it, so no separate Refresh follows, unlike in
    // OnClick_LevelUp.
    Activate(adsBuffType);
    Celebrate();
}

void UIBuffSlotItem::OnClick_Ads()
{
    PlayClickSound();
    // Captures the type by value and not the card, because the callback may run after the popup
    // and its cards are gone.
    AdsManager::Instance().ShowRewardAd([type = adsBuffType] { Activate(type); });
}

void UIBuffSlotItem::OnClick_LevelUp()
{
    SoundManager::Instance().PlayOneShot("UI_button_Growth");
    // Without a level gained, nothing is applied, synced or animated.
    if (!AdsBuff::Utility::LevelUp(adsBuffType))
        return;
    ApplyAdsBuffs();
    BackendManager::Instance().Sync();
    // Only this card is redrawn at once; the others follow with the popup's next tick.
    Refresh();
    Celebrate();
}
