#pragma once

#include "engine/ui/View.h"

class UIInventoryItem;

/// The wallet's equipment experience at the head of the materials, and how much of it is chosen.
class UIEquipmentExpItem : public ui::View {
public:
    explicit UIEquipmentExpItem(ui::Handler onClick) : onClick(std::move(onClick)) {}

    /// It hides while the wallet has none.
    void Refresh(int chosenAmount);

protected:
    ui::Node Layout() override;

private:
    ui::Handler onClick;

    UI_FIELD(UIInventoryItem, tile);
    UI_FIELD(ui::Widget, selectGO);
    UI_FIELD(ui::Label, selectAmountText);
};
