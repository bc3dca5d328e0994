/*
 * Shows one equipment slot of a hero by looking up the worn piece on each Initialize and laying
 * its card over the slot's outline.
 */
#include "screens/heroes/equipment/UIEquipSlotItem.h"

#include "core/ui/Kit.h"
#include "player/rules/EquipWear.h"
#include "screens/heroes/equipment/UIEquipementItem.h"

using namespace ui::nodes;

Node UIEquipSlotItem::Layout()
{
    return Stack({.width = side, .height = side},
        IconTile(Format("Growth/ui_icon_equipment_{0}", type), side), Embed(item, side, false),
        Stack({.style = theme::Selection}).Fill().As(selectImageGO));
}

void UIEquipSlotItem::Initialize(const std::string& characterIndex, bool isChosen)
{
    const int worn = Equip::Utility::FindWorn(characterIndex, type);
    item->SetActive(worn != Equip::Utility::NoPiece);
    // Filled only with a piece present, since NoPiece is no position to look up.
    if (item->IsActiveSelf())
        item->Initialize(EquipementItemData::Of(worn));
    selectImageGO->SetActive(isChosen);
}
