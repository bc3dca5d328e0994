#pragma once

#include "core/ui/UITabGroup.h"
#include "engine/ui/Nodes.h"
#include "screens/heroes/equipment/UIEquipementItem.h"

class UIInventoryItem;

/// An equipment card with the face of the hero who wears the piece.
class UIInventoryEquipementItem : public UIEquipementItem {
public:
    UIInventoryEquipementItem();

    void Initialize(int equipementIndex);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UIInventoryItem, characterCard);
};

/// Every piece of equipment that the player owns, in the order last chosen.
class EquipementPage : public Page {
public:
    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    void OnClick_Sort();

    UI_FIELD(ui::Label, amountText, sortText);
    UI_FIELD(ui::List, contents);
};
