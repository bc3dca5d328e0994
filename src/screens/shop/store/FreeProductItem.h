#pragma once

#include "core/types/E.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

class UIInventoryItem;

/// The gift at the top of a shop page, to be claimed once in each period.
class FreeProductItem : public ui::View {
public:
    explicit FreeProductItem(E::ShopCategory category) : category(category) {}

    /// Hides it when the category has no gift.
    void Refresh();

protected:
    ui::Node Layout() override;

private:
    void OnClick_FreeItem();

    E::ShopCategory category;

    UI_FIELD(UIInventoryItem, freeItem);
    UI_FIELD(ui::Image, freeItemBg);
    UI_FIELD(ui::Label, nameText, descText, claimedText);
    UI_FIELD(ui::Widget, card, itemDimmedImage);
    UI_FIELD(ui::Button, freeButton);
};
