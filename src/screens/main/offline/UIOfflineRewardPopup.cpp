/*
 * Works out what the player earned while away, shows it and grants it, plain or with the bonus of
 * an advertisement. Initialize fixes dropList; the plain button and Close pass it to Claim as it
 * is, and a watched advertisement passes the enlarged list. A save that comes first makes
 * GrantPlain hand over the plain list early. Both share the granted flag, which then leaves Claim
 * only the surplus to add.
 */
#include "screens/main/offline/UIOfflineRewardPopup.h"

#include "core/scene/SceneManager.h"
#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/Items.h"
#include "player/rules/OfflineReward.h"
#include "player/rules/TimeAway.h"
#include "server/BackendManager.h"
#include "server/ServerEvents.h"
#include "server/ads/AdsManager.h"
#include "widgets/UIDropItem.h"
#include "widgets/UIRewardPopup.h"

using namespace ui::nodes;

namespace {

constexpr float TileSide = 120;
constexpr float TileSecondsApart = 0.08f;

} // namespace

void UIOfflineRewardPopup::Open()
{
    UIManager::Open<UIOfflineRewardPopup>();
}

Node UIOfflineRewardPopup::Layout()
{
    const Node adsFace = Row({.gap = 8}, Image("Lobby/ui_icon_ads").Size(44),
        Label(Loc("ui_text_offline_claim_ads", OfflineReward::AdsPercent()), theme::Heading));
    return Dialog(Loc("ui_text_offline_reward"), {.closable = false},
        Stack({.height = 150, .align = Align::Center}, Rays(300),
            Image("Lobby/ui_icon_offline").Size(136).Animated(Motion::Bob)),
        Label(Loc("ui_text_offline_desc"), theme::Body.Centered()),
        ValueRow(Loc("ui_text_offline_time"), Label(timeText, theme::Accent)),
        Wrap({.style = theme::Well, .pad = 16, .gap = 16, .justify = Justify::Center}).As(contents),
        Label(
            Loc("ui_text_offline_limit", OfflineReward::MaxMinutes / 60), theme::Muted.Centered()),
        Row({.gap = theme::Gap},
            Button(getRewardButton, theme::Blue, Loc("ui_text_offline_claim"),
                UI_CLICK(OnClick_GetReward, false))
                .Grow(),
            Button(adsRewardButton, theme::Green, adsFace, UI_CLICK(OnClick_GetReward, true))
                .Grow()));
}

void UIOfflineRewardPopup::Initialize()
{
    const int minute = OfflineReward::CountedMinutes(TimeAway::SinceLastSave());
    dropList = OfflineReward::Simulate(minute);

    timeText->SetText(Loc("ui_text_offline_time_format", minute / 60, minute % 60));
    // With ads_paid set, only the button with the bonus is left.
    getRewardButton->SetActive(!PlayerUtil::GetPlayerInformation().ads_paid);
    // The tiles pop in one after another: the first at OpenSeconds + 0.08, the second at
    // OpenSeconds + 0.16.
    float delay = OpenSeconds;
    for (const S::ItemStruct& item : dropList) {
        auto& tile = contents->Add<UIDropItem>(TileSide);
        tile.ShowItem(item);
        tile.PopIn(delay += TileSecondsApart);
    }

    // The time away is counted from the last save, so a save made while this is open starts that
    // count again. The plain reward has to go in with it, or a player who quits now would lose it.
    ServerEvents::Instance().aboutToSave.Subscribe(this, &UIOfflineRewardPopup::GrantPlain);
    SceneManager::Instance().sceneUnloading.Subscribe(this, [this] {
        if (!granted)
            BackendManager::Instance().CoSync();
    });
}

void UIOfflineRewardPopup::OnClick_GetReward(bool isAds)
{
    PlayClickSound();
    if (!isAds) {
        Close();
        return;
    }
    // The popup may be gone by the time the advertisement ends, so the callback holds a Ref and
    // checks it.
    AdsManager::Instance().ShowRewardAd([popup = Ref<UIOfflineRewardPopup>(this)] {
        if (popup)
            popup->Claim(OfflineReward::WithAdsBonus(popup->dropList));
    });
}

// Closing by any call to this still pays out the plain list.
void UIOfflineRewardPopup::Close()
{
    Claim(dropList);
}

void UIOfflineRewardPopup::GrantPlain()
{
    // The exchange sets the flag and returns its old value, so a second save grants nothing more.
    if (!std::exchange(granted, true))
        Utility::GetDrops(dropList);
}

void UIOfflineRewardPopup::Claim(const std::vector<S::ItemStruct>& items)
{
    // Keeps a second click or a late advertisement from claiming again while the popup closes.
    if (IsClosing())
        return;
    BasePopup::Close();
    // With no player loaded there is nothing to grant to, but the popup still closes and the queue
    // moves on.
    if (PlayerUtil::IsLoaded()) {
        const bool hasPlain = std::exchange(granted, true);
        // After an early grant only the difference is due: with 100 gold granted and 150 claimed,
        // 50 are added.
        Utility::GetDrops(hasPlain ? OfflineReward::Surplus(items, dropList) : items);
        BackendManager::Instance().Sync();
        // Shows the full list even if part of it was granted earlier. It is copied, since `items`
        // may be this popup's own dropList.
        UIManager::Instance().popupStack.emplace([items] { UIRewardPopup::Open(items); });
    }
    UIManager::Instance().OpenNextPopup();
}
