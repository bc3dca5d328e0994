#pragma once

#include "screens/main/menu/MenuHidingPopup.h"

class LootTally;

/// The power-saving screen: a clock and what the battle has won since it opened. The battle goes on
/// behind it without being drawn, until a swipe closes it.
class UIDarkModePopup : public MenuHidingPopup {
public:
    /// Does nothing while summoned heroes or equipment, or opened boxes, are on show.
    static void Open();

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    Routine CoRefresh();
    void Refresh();
    void Reset();
    void PressDown();
    void PressUp();

    Vec2 touchPosition;

    UI_FIELD(ui::Label, batteryText, timeText, dayText, stageText);
    UI_FIELD(ui::Image, stageIcon);
    UI_FIELD(ui::Widget, battery);
    UI_FIELD(ui::Button, swipeArea);
    UI_FIELD(LootTally, tally);
};
