#pragma once

#include "core/types/E.h"
#include "engine/ui/View.h"

class UIEquipementItem;

/// One of a hero's four slots: the card of the piece in it, or the outline of what belongs there.
/// Put it on a button to make it pressable.
class UIEquipSlotItem : public ui::View {
public:
    UIEquipSlotItem(E::EquipType type, float side) : type(type), side(side) {}

    void Initialize(const std::string& characterIndex, bool isChosen = false);

protected:
    ui::Node Layout() override;

private:
    E::EquipType type;
    float side;

    UI_FIELD(UIEquipementItem, item);
    UI_FIELD(ui::Widget, selectImageGO);
};
