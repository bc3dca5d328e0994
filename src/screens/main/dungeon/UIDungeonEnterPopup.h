/*
 * Holds one dungeon type for the popup's whole life and, beside it, the level being looked at,
 * from which the view is redrawn.
 */
#pragma once

#include "core/types/E.h"
#include "core/ui/BasePopup.h"

/// A dungeon's gate: the player picks a level and enters, sweeps, or earns a key by advertisement.
class UIDungeonEnterPopup : public BasePopup {
public:
    explicit UIDungeonEnterPopup(E::DungeonType dungeonType) : dungeonType(dungeonType) {}

    static void Open(E::DungeonType type);

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node StagePicker();
    ui::Node Actions();
    void Refresh();
    // The part of `Refresh` that does not depend on the selected level, so it can answer events
    // without rebuilding the rewards.
    void RefreshButtonState();

    void OnClick_SelectStage(bool isPre);
    void OnClick_ChargyDungeonKeyByAd();
    void OnClick_Sweep();
    void OnClick_Enter();

    E::DungeonType dungeonType;
    // Kept from 1 up to the player's stage. The 1 only stands until `Initialize` sets that stage.
    int currentSelectStage = 1;

    UI_FIELD(ui::Label, titleText, stageIndexText, keyAmountText, adRemainText);
    UI_FIELD(ui::Button, preButton, nextButton, sweepButton, enterButton, adEnterButton);
    UI_FIELD(ui::Widget, clearGO, rewardContents, redNoti);
};
