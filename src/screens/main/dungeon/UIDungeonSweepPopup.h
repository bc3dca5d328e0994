#pragma once

#include "core/types/E.h"
#include "core/ui/BasePopup.h"

class AmountPicker;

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
    void ShowAmount(int amount);

    void OnClick_Sweep();

    E::DungeonType dungeonType;

    UI_FIELD(ui::Label, stageIndexText, currentAmountText);
    UI_FIELD(ui::Button, sweepButton);
    UI_FIELD(ui::Widget, rewardContents);
    UI_FIELD(AmountPicker, picker);
};
