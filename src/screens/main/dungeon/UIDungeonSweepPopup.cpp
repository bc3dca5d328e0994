/*
 * Lets the player choose how many keys to spend on clears without a battle, and shows what one key
 * gives. The picker reads the keys held through one callback and reports the chosen amount to
 * `ShowAmount` through another. A sweep leaves the popup open for a further one, and closing it
 * brings back the dungeon's entry.
 */
#include "screens/main/dungeon/UIDungeonSweepPopup.h"

#include "core/ui/Kit.h"
#include "player/rules/DungeonRun.h"
#include "player/rules/DungeonUtility.h"
#include "screens/main/dungeon/DungeonParts.h"
#include "screens/main/dungeon/UIDungeonEnterPopup.h"
#include "widgets/AmountPicker.h"
#include "widgets/UIRewardPopup.h"

using namespace ui::nodes;

void UIDungeonSweepPopup::Open(E::DungeonType type)
{
    UIManager::OpenNew<UIDungeonSweepPopup>(type);
}

Node UIDungeonSweepPopup::Layout()
{
    const Node stage = Column({.width = 250, .align = Align::Center, .justify = Justify::Center},
        Label(Loc("ui_text_dungeon_best_level"), theme::Value),
        Label(stageIndexText, theme::Display));
    const Node keys = Node::Many(
        {DungeonParts::KeyIcon(dungeonType, 44), Label(currentAmountText, theme::Title)});
    return Dialog(Loc("ui_text_dungeon_sweep"),
        DungeonParts::Banner(dungeonType, 190, stage.Self(Align::Start)),
        DungeonParts::RewardWell(Loc("ui_text_dungeon_rewards_per_key"), rewardContents),
        Embed(
            picker, keys, [this] { return Dungeon::Utility::GetPlayerKey(dungeonType); },
            [this](int amount) { ShowAmount(amount); })
            .Margin({0, 8}),
        Button(sweepButton, theme::Yellow, Loc("ui_text_dungeon_sweep"), UI_CLICK(OnClick_Sweep)));
}

void UIDungeonSweepPopup::Initialize()
{
    // The level comes from `GetSweepLevel`, and not from the player's stage that the entry popup
    // starts on.
    const int level = Dungeon::Utility::GetSweepLevel(dungeonType);
    stageIndexText->SetText(std::to_string(level));
    DungeonParts::ShowRewards(*rewardContents, dungeonType, level);
    // Starts with all the keys held as the chosen amount.
    picker->SetAmount(Dungeon::Utility::GetPlayerKey(dungeonType));
}

void UIDungeonSweepPopup::Close()
{
    // Without this guard a second call during the closing would open another entry popup.
    if (IsClosing())
        return;
    UIDungeonEnterPopup::Open(dungeonType);
    BasePopup::Close();
}

void UIDungeonSweepPopup::ShowAmount(int amount)
{
    const bool hasKey = Dungeon::Utility::GetPlayerKey(dungeonType) > 0;
    // The button follows the chosen amount, while the colour follows the keys held.
    sweepButton->SetState(amount > 0);
    currentAmountText->SetText(std::to_string(amount));
    currentAmountText->SetColor(hasKey ? theme::color::Text : theme::color::Short);
}

void UIDungeonSweepPopup::OnClick_Sweep()
{
    PlayClickSound();
    const auto rewards = Dungeon::Utility::Sweep(dungeonType, picker->GetAmount());
    // An empty result means there is nothing to show, so no reward popup opens.
    if (!rewards.empty())
        UIRewardPopup::Open(rewards);
    // The keys held may have dropped, so the amount is put through the picker again. After 2 of 3
    // keys are swept, for instance, 2 is more than the 1 left.
    picker->SetAmount(picker->GetAmount());
}
