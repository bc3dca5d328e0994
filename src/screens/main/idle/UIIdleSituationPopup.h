#pragma once

#include "core/ui/BasePopup.h"

class LootTally;

/// The kills and loot since the battle began, or since the player last started the count anew.
class UIIdleSituationPopup : public BasePopup {
public:
    static void Open();

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    Routine CoRefresh();
    void Refresh();
    void OnClick_Reset();

    UI_FIELD(LootTally, tally);
};
