#pragma once

#include "core/types/E.h"
#include "core/ui/BasePopup.h"

/// Spends several keys at once on the highest cleared level, without a battle. Closing it leads
/// back to the dungeon's entry.
class UIDungeonSweepPopup : public BasePopup {
public:
    explicit UIDungeonSweepPopup(E::DungeonType dungeonType) : dungeonType(dungeonType) {}

    static void Open(E::DungeonType type);

    void Initialize() override;
    void Close() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node AmountPicker();
    /// Keeps it within the keys held.
    void SelectAmount(int amount);

    void OnClick_MinusPlus(bool isMinus);
    void OnClick_MinMax(bool isMin);
    void OnClick_Sweep();

    E::DungeonType dungeonType;
    int currentSelectAmount = 0;

    UI_FIELD(ui::Label, stageIndexText, currentAmountText);
    UI_FIELD(ui::Button, minButton, minusButton, plusButton, maxButton, sweepButton);
    UI_FIELD(ui::Widget, rewardContents);
};
