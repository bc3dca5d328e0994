#pragma once

#include "core/types/E.h"
#include "core/ui/BasePopup.h"

/// One rarity's chance, and under it, folding away, that of each of its abilities.
class UIDiceProbabilityItem : public ui::View {
public:
    explicit UIDiceProbabilityItem(E::DiceRarity rarity) : rarity(rarity) {}

protected:
    ui::Node Layout() override;

private:
    E::DiceRarity rarity;

    UI_FIELD(ui::Button, openCloseButton);
};

/// The odds of a dice roll: a block that folds for each rarity, from SS down.
class UIDiceProbabilityDetailPopup : public BasePopup {
public:
    static void Open();

protected:
    ui::Node Layout() override;
};
