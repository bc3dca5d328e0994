/*
 * Lets the player pick an amount of equipment experience and reports it through a callback when
 * the popup closes. The decision button stores the picker's amount before calling Close; closing
 * without it reports an empty optional.
 */
#include "screens/heroes/equipment/UIEquipExpSetupPopup.h"

#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/EquipLevelUp.h"
#include "widgets/AmountPicker.h"

using namespace ui::nodes;
using ExtensionContainer::ToShortString;

void UIEquipExpSetupPopup::Open(int initialAmount, E::Rarity rarity, OnClosed onClosed)
{
    UIManager::OpenNew<UIEquipExpSetupPopup>(initialAmount, rarity, std::move(onClosed));
}

Node UIEquipExpSetupPopup::Layout()
{
    return Dialog(Loc("item_name_equip_exp"),
        Column({.style = theme::Well, .pad = 16, .gap = 4, .align = Align::Center},
            Image("Goods/ui_icon_equip_exp").Size(128), Label(equip_expAmountText, theme::Heading),
            Label(Loc("item_desc_equip_exp"), theme::Muted.Centered())),
        Embed(
            picker, Label(amountText, theme::Accent.Sized(30)),
            [this] { return EquipLevelUp::AmountLimit(rarity); },
            [this](int amount) { amountText->SetText(ToShortString(amount)); }),
        Button(theme::Green, Loc("ui_text_equip_exp_decide"), UI_CLICK(OnClick_Decision)));
}

void UIEquipExpSetupPopup::Initialize()
{
    equip_expAmountText->SetText("x" + ToShortString(PlayerUtil::GetPlayerWallet().equip_exp));
    picker->SetAmount(initialAmount);
}

void UIEquipExpSetupPopup::Close()
{
    // Without this check, a second Close while the popup is already closing would call onClosed
    // again.
    if (IsClosing())
        return;
    onClosed(decision);
    BasePopup::Close();
}

void UIEquipExpSetupPopup::OnClick_Decision()
{
    PlayClickSound();
    // Has to be stored first, since Close passes `decision` on. An amount of 0 still counts as a
    // decision, unlike an empty optional.
    decision = picker->GetAmount();
    Close();
}
