/*
 * Fills an item tile from a table key, with the amount written out.
 */
#include "widgets/UIItem.h"

#include "player/rules/Items.h"

void UIItem::Initialize(std::string_view key, const BigInt& amount, E::Rarity rarity)
{
    Show(rarity, Utility::GetItemIcon(Utility::GetItemStruct(key, amount)), amount.ToString());
}
