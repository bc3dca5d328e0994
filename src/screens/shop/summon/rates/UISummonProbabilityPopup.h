#pragma once

#include "core/types/E.h"
#include "core/ui/BasePopup.h"

class UISummonProbabilityItem;

/// The rate table of a summon, the rarest first. The player can step through its levels.
class UISummonProbabilityPopup : public BasePopup {
public:
    /// Does nothing while a rate table is open. Only a banner's table takes a hero.
    static void Open(E::SummonType summonType, int summonLevel, int maxLevel,
        const std::string& pickupCharacterIndex = {});

protected:
    ui::Node Layout() override;

private:
    void Refresh();
    void OnClick_LevelControll(bool isPreLevel);

    E::SummonType summonType{};
    int currentLevel = 1;
    int maxLevel = 1;
    std::string pickupCharacterIndex;

    UI_FIELD(ui::Widget, stepper, preLevelButtons, nextLevelButtons);
    UI_FIELD(ui::Label, summonLevelText);
    UI_ARRAY(UISummonProbabilityItem, rows);
};
