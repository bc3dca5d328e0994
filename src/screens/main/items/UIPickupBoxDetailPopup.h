#pragma once

#include "core/types/S.h"
#include "core/ui/BasePopup.h"

class ItemSummary;
class UIInventoryItem;

/// One of the things in a box.
class UIPickupBoxDetailItem : public ui::View {
public:
    void Initialize(const S::ItemStruct& content);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UIInventoryItem, item);
    UI_FIELD(ui::Label, text);
};

/// A box whose contents are always the same, and those contents.
class UIPickupBoxDetailPopup : public BasePopup {
public:
    static void Open(const S::ItemStruct& box);

    using BasePopup::Initialize;
    void Initialize(const S::ItemStruct& box);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ItemSummary, summary);
    UI_FIELD(ui::Widget, contents);
};
