#include "screens/main/dungeon/UIDungeonSweepPopup.h"

#include "core/ui/Kit.h"
#include "player/Counting.h"
#include "player/rules/DungeonRun.h"
#include "player/rules/DungeonUtility.h"
#include "screens/main/dungeon/DungeonParts.h"
#include "screens/main/dungeon/UIDungeonEnterPopup.h"
#include "widgets/UIRewardPopup.h"

using namespace ui::nodes;

void UIDungeonSweepPopup::Open(E::DungeonType type)
{
    if (!UIManager::Instance().FindOpenPopup<UIDungeonSweepPopup>())
        UIManager::Instance().CreatePopup<UIDungeonSweepPopup>(true, type);
}

Node UIDungeonSweepPopup::Layout()
{
    const Node stage = Column({.width = 250, .align = Align::Center, .justify = Justify::Center},
        Label(Loc("ui_text_dungeon_best_level"), theme::Value),
        Label(stageIndexText, theme::Display));
    return Dialog(Loc("ui_text_dungeon_sweep"),
        DungeonParts::Banner(dungeonType, 190, stage.Self(Align::Start)),
        DungeonParts::RewardWell(Loc("ui_text_dungeon_rewards_per_key"), rewardContents),
        AmountPicker(),
        Button(sweepButton, theme::Yellow, Loc("ui_text_dungeon_sweep"), UI_CLICK(OnClick_Sweep)));
}

Node UIDungeonSweepPopup::AmountPicker()
{
    const auto limit = [this](ui::Field<ui::Button>& field, const char* caption, bool isMin) {
        return Button(field, theme::Blue.Small(), Loc(caption), UI_CLICK(OnClick_MinMax, isMin))
            .Size(100, 66);
    };
    return Row({.pad = {0, 8}, .gap = 8}, limit(minButton, "ui_text_amount_min", true),
        IconButton(theme::Blue, "UI/minus", UI_CLICK(OnClick_MinusPlus, true)).As(minusButton),
        Row({.style = theme::Trough, .grow = 1, .height = 66, .gap = 8, .justify = Justify::Center},
            DungeonParts::KeyIcon(dungeonType, 44), Label(currentAmountText, theme::Title)),
        IconButton(theme::Blue, "UI/plus", UI_CLICK(OnClick_MinusPlus, false)).As(plusButton),
        limit(maxButton, "ui_text_amount_max", false));
}

void UIDungeonSweepPopup::Initialize()
{
    const int level = Dungeon::Utility::GetSweepLevel(dungeonType);
    stageIndexText->SetText(std::to_string(level));
    DungeonParts::ShowRewards(*rewardContents, dungeonType, level);
    SelectAmount(Dungeon::Utility::GetPlayerKey(dungeonType));
}

void UIDungeonSweepPopup::Close()
{
    if (IsClosing())
        return;
    UIDungeonEnterPopup::Open(dungeonType);
    BasePopup::Close();
}

void UIDungeonSweepPopup::SelectAmount(int amount)
{
    const int keys = Dungeon::Utility::GetPlayerKey(dungeonType);
    currentSelectAmount = std::max(std::min(amount, keys), 0);
    minButton->SetState(currentSelectAmount > 0);
    minusButton->SetState(currentSelectAmount > 0);
    plusButton->SetState(currentSelectAmount < keys);
    maxButton->SetState(currentSelectAmount < keys);
    sweepButton->SetState(currentSelectAmount > 0);
    currentAmountText->SetText(std::to_string(currentSelectAmount));
    currentAmountText->SetColor(keys > 0 ? theme::color::Text : theme::color::Short);
}

void UIDungeonSweepPopup::OnClick_MinusPlus(bool isMinus)
{
    PlayClickSound();
    AddToCount(currentSelectAmount, isMinus ? -1 : 1);
    SelectAmount(currentSelectAmount);
}

void UIDungeonSweepPopup::OnClick_MinMax(bool isMin)
{
    PlayClickSound();
    SelectAmount(isMin ? 0 : Dungeon::Utility::GetPlayerKey(dungeonType));
}

void UIDungeonSweepPopup::OnClick_Sweep()
{
    PlayClickSound();
    const auto rewards = Dungeon::Utility::Sweep(dungeonType, currentSelectAmount);
    if (!rewards.empty())
        UIRewardPopup::Open(rewards);
    SelectAmount(currentSelectAmount);
}
