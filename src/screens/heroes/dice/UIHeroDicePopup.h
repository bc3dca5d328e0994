#pragma once

#include "core/ui/BasePopup.h"
#include "player/rules/DiceBoard.h"

class UIDiceAbilityItem;
class UIHeroLevelInformationItem;
class UINeedCurrency;

/// An owned hero's dice abilities: rolling them by hand or until a target comes up, and locking
/// those worth keeping. It saves when it closes.
class UIHeroDicePopup : public BasePopup {
public:
    static void Open(const std::string& heroId);

    explicit UIHeroDicePopup(const std::string& heroId) : characterIndex(heroId), board(heroId) {}

    void Initialize() override;
    void Close() override;
    /// Starts the automatic roll.
    void SetAutoSelectOptions(DiceTarget target);

protected:
    ui::Node Layout() override;

private:
    ui::Node Heading();
    void Refresh();
    DiceBoard::Result Roll(const std::optional<DiceTarget>& target);
    Routine CoRoll(DiceTarget target);
    void StopRolling();
    /// True, with a toast, when there is no slot to roll.
    bool RefuseFullLock();

    void OnClick_GiveOption();
    void OnClick_AutoGiveOption();
    void OnClick_OptionLock(int optionIndex);
    void OnClick_Detail();

    std::string characterIndex;
    DiceBoard board;
    RoutineHandle autoRoll;
    bool isRoll = false;

    UI_FIELD(UIHeroLevelInformationItem, heroInformation);
    UI_FIELD(ui::Label, nameText, currencyAmountText, optionText);
    UI_ARRAY(UIDiceAbilityItem, abilityItems);
    UI_FIELD(ui::Widget, optionBG, optionLockGO);
    UI_FIELD(UINeedCurrency, needCurrency);
    UI_FIELD(ui::Button, optionButton, autoOptionButton);
};
