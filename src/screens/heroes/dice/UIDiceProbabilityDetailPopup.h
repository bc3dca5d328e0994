#pragma once

#include "core/ui/BasePopup.h"

class UIAccordion;

/// The odds of a dice roll: a block that folds for each rarity, from SS down.
class UIDiceProbabilityDetailPopup : public BasePopup {
public:
    static void Open();

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    UI_ARRAY(UIAccordion, blocks);
};
