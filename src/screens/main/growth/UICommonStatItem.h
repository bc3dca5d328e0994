#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"

class UICommonGrowthPopup;
class UINeedCurrency;

/// One stat of the growth sheet. Its button buys a step when pressed, and ever faster when held.
class UICommonStatItem : public ui::View {
public:
    UICommonStatItem(UICommonGrowthPopup* popup, E::StatType statType)
        : popup(*popup), statType(statType)
    {
    }

    void Refresh();
    /// Takes away the hint that the button can be held.
    void ForgetTaps();

protected:
    ui::Node Layout() override;

private:
    ui::Node LevelUpButton();
    /// One step of a press; false ends the repeats.
    bool LevelUp();
    void OnRelease();

    UICommonGrowthPopup& popup;
    E::StatType statType;
    /// Taps in a row that were let go before they began to repeat.
    int pressCount = 0;
    bool isPress = false;

    UI_FIELD(ui::Image, icon, levelUpGlow);
    UI_FIELD(ui::Label, statNameText, levelText, currentStatValueText);
    UI_FIELD(UINeedCurrency, needGoldCost);
    UI_FIELD(ui::Button, levelUpButton);
    UI_FIELD(ui::Widget, maxButton, redNoti, pressNoti);
};
