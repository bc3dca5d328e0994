#pragma once

#include "core/ui/BasePopup.h"

class UIBonusBuffSlotItem;
class UIBuffSlotItem;

/// The four buffs that advertisements switch on, and the bonus buff that they feed.
class UIAdsBuffPopup : public BasePopup {
public:
    static void Open();

    void Initialize() override;
    void Refresh();

protected:
    ui::Node Layout() override;

private:
    void OnClick_Detail();

    UI_ARRAY(UIBuffSlotItem, slots);
    UI_FIELD(UIBonusBuffSlotItem, bonus);
};
