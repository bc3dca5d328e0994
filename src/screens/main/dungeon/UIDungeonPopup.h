#pragma once

#include "core/ui/BasePopup.h"

class UITabGroup;

/// The bottom menu's dungeon window, with the time until the keys are refilled.
class UIDungeonPopup : public BasePopup {
public:
    static void Open();
    static void Closed();

    void Initialize() override;
    /// Opens the entry of that `E::DungeonType`.
    void GotoTab(int dungeonType);

protected:
    ui::Node Layout() override;

private:
    void RestartCountdown();

    UI_FIELD(UITabGroup, tabGroup);
    UI_FIELD(ui::Label, timeText);
};
