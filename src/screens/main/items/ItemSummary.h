#pragma once

#include "core/types/S.h"
#include "engine/ui/View.h"

class UIItem;

/// The head of an item's details: its tile, its name and what it is for.
class ItemSummary : public ui::View {
public:
    /// An item of the item table. An amount of 0 is left out.
    void Show(const S::ItemStruct& shown);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UIItem, item);
    UI_FIELD(ui::Label, nameText, descText);
};
