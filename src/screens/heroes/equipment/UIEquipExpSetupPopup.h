#pragma once

#include "core/types/E.h"
#include "core/ui/BasePopup.h"

#include <optional>

class AmountPicker;

/// Picks how much of the wallet's equipment experience goes into a level-up.
class UIEquipExpSetupPopup : public BasePopup {
public:
    /// Is told the amount, or nothing when the picker was closed without a decision.
    using OnClosed = std::function<void(std::optional<int>)>;

    static void Open(int initialAmount, E::Rarity rarity, OnClosed onClosed);

    UIEquipExpSetupPopup(int initialAmount, E::Rarity rarity, OnClosed onClosed)
        : initialAmount(initialAmount), rarity(rarity), onClosed(std::move(onClosed))
    {
    }

    void Initialize() override;
    void Close() override;

protected:
    ui::Node Layout() override;

private:
    void OnClick_Decision();

    int initialAmount;
    E::Rarity rarity;
    OnClosed onClosed;
    std::optional<int> decision;

    UI_FIELD(ui::Label, equip_expAmountText, amountText);
    UI_FIELD(AmountPicker, picker);
};
