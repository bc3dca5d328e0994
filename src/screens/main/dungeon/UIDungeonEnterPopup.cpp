/*
 * Lets the player step through the levels of one dungeon and then enter, sweep or watch an
 * advertisement for a key. `Refresh` redraws all that hangs on the selected level and ends in
 * `RefreshButtonState`, which handles keys and advertisements and also runs alone when currency or
 * the day changes. The click handlers test their conditions again before acting. Sweeping swaps
 * this popup for the sweep popup, while entering hands the choice to `LocalCache` and loads the
 * dungeon scene behind a fade.
 */
#include "screens/main/dungeon/UIDungeonEnterPopup.h"

#include "battle/managers/InGameManager.h"
#include "core/scene/SceneManager.h"
#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "core/ui/UIFade.h"
#include "data/tables/GlobalTables.h"
#include "player/PlayerEvents.h"
#include "player/notices/RedNotiManager.h"
#include "player/rules/DungeonRun.h"
#include "player/rules/DungeonUtility.h"
#include "screens/main/dungeon/DungeonParts.h"
#include "screens/main/dungeon/UIDungeonSweepPopup.h"
#include "screens/main/menu/UIMainMenu.h"
#include "server/BackendManager.h"
#include "server/ServerEvents.h"
#include "server/ads/AdsManager.h"

using namespace ui::nodes;

void UIDungeonEnterPopup::Open(E::DungeonType type)
{
    UIManager::OpenNew<UIDungeonEnterPopup>(type);
}

Node UIDungeonEnterPopup::Layout()
{
    return DialogFrame(Label(titleText, DungeonParts::Name(dungeonType), theme::Title), {},
        {DungeonParts::Banner(dungeonType, 190, StagePicker()),
            DungeonParts::RewardWell(Loc("ui_text_dungeon_rewards"), rewardContents),
            ValueRow(Loc("ui_text_dungeon_keys"),
                Row({.gap = 8}, DungeonParts::KeyIcon(dungeonType, 44),
                    Label(keyAmountText, theme::Heading))),
            Label(Loc("ui_text_dungeon_key_hint"), theme::Muted.Centered()), Actions()});
}

Node UIDungeonEnterPopup::StagePicker()
{
    const auto arrow = [this](ui::Field<ui::Button>& field, const char* sprite, bool isPre) {
        // In a place of its own, so that the number stays put when it is hidden.
        return Stack({.width = 64},
            IconButton(theme::Blue, sprite, UI_CLICK(OnClick_SelectStage, isPre)).As(field));
    };
    // The two arrow places take 64 each, which leaves at most 122 of the 250 for the number
    // between them.
    return Row({.width = 250}, arrow(preButton, "UI/arrow_left", true),
        Column({.grow = 1, .align = Align::Center},
            Label(Loc("ui_text_dungeon_level_caption"), theme::Value),
            Label(stageIndexText, theme::Display),
            Label(Loc("ui_text_dungeon_cleared"), theme::Gain).Outside(Anchor::Bottom).As(clearGO)),
        arrow(nextButton, "UI/arrow_right", false))
        .Self(Align::Start);
}

Node UIDungeonEnterPopup::Actions()
{
    const Node adFace = Row({.gap = theme::Gap}, Image("Lobby/ui_icon_ads").Size(44),
        Label(Loc("ui_text_dungeon_ad_key"), theme::Heading), Label(adRemainText, theme::Heading));
    // All three buttons are laid out here, but `RefreshButtonState` shows either the first two or
    // the last, and `Grow` shares the width among those shown.
    return Row({.gap = theme::Gap},
        Button(sweepButton, theme::Blue, Loc("ui_text_dungeon_sweep"), UI_CLICK(OnClick_Sweep))
            .Grow()
            .Children({RedDot().As(redNoti)}),
        Button(enterButton, theme::Yellow, Loc("ui_text_dungeon_enter"), UI_CLICK(OnClick_Enter))
            .Grow(),
        Button(adEnterButton, theme::Green, adFace, UI_CLICK(OnClick_ChargyDungeonKeyByAd)).Grow());
}

void UIDungeonEnterPopup::Initialize()
{
    // Starts on the highest level open to the player. It has to be set before `Refresh`, which
    // draws the rewards and arrows from it.
    currentSelectStage = Dungeon::Utility::GetPlayerDungeonStage(dungeonType);
    PlayerEvents::Instance().currencyChanged.Subscribe(
        this, &UIDungeonEnterPopup::RefreshButtonState);
    ServerEvents::Instance().dayChanged.Subscribe(this, &UIDungeonEnterPopup::RefreshButtonState);
    Refresh();
}

void UIDungeonEnterPopup::Refresh()
{
    const int level = Dungeon::Utility::GetPlayerDungeonStage(dungeonType);
    DungeonParts::ShowRewards(*rewardContents, dungeonType, currentSelectStage);
    stageIndexText->SetText(std::to_string(currentSelectStage));
    // Levels below the player's stage count as cleared, and the stage itself is still to be
    // beaten. At stage 5, level 5 has no cleared mark and no next arrow, while level 4 has the
    // mark and both arrows. At stage 1 both arrows are hidden.
    clearGO->SetActive(currentSelectStage < level);
    preButton->SetActive(currentSelectStage > 1);
    nextButton->SetActive(currentSelectStage < level);
    RefreshButtonState();
}

void UIDungeonEnterPopup::RefreshButtonState()
{
    const bool hasKey = Dungeon::Utility::GetPlayerKey(dungeonType) > 0;
    const bool canSweep = Dungeon::Utility::CanSweep(dungeonType);
    keyAmountText->SetText(DungeonParts::KeyAmount(dungeonType));
    keyAmountText->SetColor(hasKey ? theme::color::Text : theme::color::Short);
    // Having a key decides which buttons are shown: sweep and enter with one, the advertisement
    // without. A key alone does not allow a sweep, so that button can be shown in its off state,
    // and its dot follows `CanSweep` too.
    sweepButton->SetActive(hasKey);
    sweepButton->SetState(canSweep);
    redNoti->SetActive(canSweep);
    enterButton->SetActive(hasKey);

    const int charges = Dungeon::Utility::GetPlayerRemainAdsAmount(dungeonType);
    adEnterButton->SetActive(!hasKey);
    // With no charges left the button stays in view, switched off, and the count beside it reads 0
    // over the limit.
    adEnterButton->SetState(charges > 0);
    adRemainText->SetText(
        Format("{0}/{1}", charges, Utility::GetGlobalSettingInt("dungeon_max_ads")));
}

void UIDungeonEnterPopup::OnClick_SelectStage(bool isPre)
{
    PlayClickSound();
    const int level = Dungeon::Utility::GetPlayerDungeonStage(dungeonType);
    // Clamps to the range from 1 to the player's stage, read afresh on each click. At stage 5, a
    // step up from 5 gives 6 and is cut to 5, and a step down from 1 gives 0 and is raised to 1.
    // The lower bound is applied last, so the result is at least 1 whatever the stage.
    currentSelectStage = std::max(std::min(currentSelectStage + (isPre ? -1 : 1), level), 1);
    Refresh();
    stageIndexText->Punch();
}

void UIDungeonEnterPopup::OnClick_ChargyDungeonKeyByAd()
{
    PlayClickSound();
    if (Dungeon::Utility::GetPlayerRemainAdsAmount(dungeonType) <= 0)
        return;
    // The callback holds the type and not the popup, so it still works if the popup has closed
    // before the reward comes. The sync follows the charge so that it covers the new key.
    AdsManager::Instance().ShowRewardAd([type = dungeonType] {
        Dungeon::Utility::ChargeKeyByAd(type);
        BackendManager::Instance().Sync();
    });
}

void UIDungeonEnterPopup::OnClick_Sweep()
{
    PlayClickSound();
    if (!Dungeon::Utility::CanSweep(dungeonType))
        return;
    // This popup goes first because closing the sweep popup opens a new entry. Left open, it would
    // end up as a second one.
    Close();
    UIDungeonSweepPopup::Open(dungeonType);
    RedNotiManager::Instance().CheckDungeon();
}

void UIDungeonEnterPopup::OnClick_Enter()
{
    PlayClickSound();
    // Only checks that a key is held; none is spent in this method.
    if (Dungeon::Utility::GetPlayerKey(dungeonType) <= 0)
        return;
    InGameManager::SetGamePlay(false);
    BackendManager::Instance().Sync();
    // Type and stage are copied into the callback, since the popups are told to close below and
    // this one need not outlive the fade.
    UIFade::FadeIn(
        [type = dungeonType, stage = currentSelectStage] {
            // The cache carries the choice over the scene change, so both values are written
            // before the load begins.
            LocalCache::Instance().enterDungeonType = type;
            LocalCache::Instance().enterDungeonStage = stage;
            SceneManager::Instance().LoadSceneStandard(SceneName::Dungeon);
        },
        UIFade::Over::Everything);
    if (UIMainMenu* menu = UIMainMenu::Find())
        menu->AllPopupClose(false);
}
