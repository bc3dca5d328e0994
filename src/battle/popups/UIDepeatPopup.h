#pragma once

#include "core/ui/BasePopup.h"

/// Says why the party lost and offers the places where it can grow stronger. It closes by itself.
class UIDepeatPopup final : public BasePopup {
public:
    UIDepeatPopup(bool reasonIsTime, bool isDungeon)
        : reasonIsTime(reasonIsTime), isDungeon(isDungeon)
    {
    }

    /// Stays away while a victory, another defeat or the power-saving screen shows.
    static void Open(bool reasonIsTime, bool isDungeon);

    void Initialize() override;
    /// Does nothing while that destination is locked.
    void OnClick_Goto(int index);

protected:
    ui::Node Layout() override;

private:
    ui::Node DestinationButton(int index);
    Routine CoCountDown();

    bool reasonIsTime;
    bool isDungeon;

    UI_FIELD(ui::Label, reasonText, descText, timeText);
    UI_FIELD(ui::Button, adsButton, dungeonButton);
};
