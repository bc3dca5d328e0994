#pragma once

#include "core/ui/BasePopup.h"
#include "player/rules/DiceBoard.h"

class UIDropDown;
class UINeedCurrency;

/// Sets the target of an automatic roll and starts it. While the game runs it remembers the stats
/// as they are ticked, and the rarity once it is confirmed.
class UIDiceSelectAbilityPopup : public BasePopup {
public:
    static void Open(const std::string& heroId);

    explicit UIDiceSelectAbilityPopup(std::string heroId) : board(std::move(heroId)) {}

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    void Refresh();
    void OnClick_OptionButton(int index);
    void OnClick_GiveAbility();

    DiceBoard board;

    UI_FIELD(UIDropDown, selectDropDown);
    UI_FIELD(ui::Label, abilitySelectAmountText);
    UI_ARRAY(ui::CheckBox, checkImages);
    UI_FIELD(UINeedCurrency, needCurrency);
};
