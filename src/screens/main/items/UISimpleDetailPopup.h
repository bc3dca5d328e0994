#pragma once

#include "core/types/S.h"
#include "core/ui/BasePopup.h"

/// An item's name, amount and use, beside the tile that was tapped.
class UISimpleDetailPopup : public BasePopup {
public:
    /// `tile` is on the canvas. An item that is not in the item table has nothing to tell.
    static void Open(const S::ItemStruct& item, const Rect& tile);

    using BasePopup::Initialize;
    void Initialize(const S::ItemStruct& item);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Image, icon);
    UI_FIELD(ui::Label, amountText, nameText, descText);
};
