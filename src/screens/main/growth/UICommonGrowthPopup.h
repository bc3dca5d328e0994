#pragma once

#include "core/ui/BasePopup.h"

class UICommonStatItem;

/// The sheet on which gold buys the seven stats that all heroes share. It saves when it closes.
class UICommonGrowthPopup : public BasePopup {
public:
    static void Open();

    void Initialize() override;
    void Close() override;
    void OnClick_Close() override;

    /// How many levels one step buys.
    int GetMultipleValue() const;
    void SetMultipleValue(int value);

    void Refresh();
    /// Has every row but `pressed` forget its taps.
    void PressStatButton(const UICommonStatItem* pressed);

protected:
    ui::Node Layout() override;

private:
    ui::Node Heading();
    void RefreshRows();
    void OnClick_Multiple(int value);
    void OnClick_GuideQuest();

    UI_FIELD(ui::Button, guideButton);
    UI_FIELD(ui::Label, combatPowerText);
    UI_FIELD(ui::Scroll, contents);
    UI_ARRAY(ui::Button, multipleButtons);
    UI_ARRAY(UICommonStatItem, itemList);
};
