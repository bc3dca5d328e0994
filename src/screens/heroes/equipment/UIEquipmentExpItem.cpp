/*
 * Builds a card button that keeps no count of its own: each Refresh rereads the wallet's
 * equip_exp, and the owner passes in just the chosen amount.
 */
#include "screens/heroes/equipment/UIEquipmentExpItem.h"

#include "core/ui/Kit.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/Items.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

Node UIEquipmentExpItem::Layout()
{
    return Button(theme::CardButton,
        Row({.gap = 16}, Embed(tile, 88.f),
            Column({.grow = 1, .gap = 4}, Label(Loc("item_name_equip_exp"), theme::Heading),
                Label(Loc("ui_text_equip_exp_hint"), theme::Muted)),
            Row({.style = theme::Pill, .gap = 6}, Image("UI/check").Size(32),
                Label(selectAmountText, theme::Gain))
                .As(selectGO)),
        onClick)
        .Pad(12);
}

void UIEquipmentExpItem::Refresh(int chosenAmount)
{
    const BigInt& balance = PlayerUtil::GetPlayerWallet().equip_exp;
    SetActive(balance > 0);
    tile->ShowItem(Utility::GetItemStruct("equip_exp", balance));
    selectGO->SetActive(chosenAmount > 0);
    // The text is set even at 0, when the pill around it is hidden; a choice of 250 reads "x250".
    selectAmountText->SetText(Format("x{0}", chosenAmount));
}
