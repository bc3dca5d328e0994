#include "screens/heroes/equipment/UIEquipExpSetupPopup.h"

#include "core/ui/Kit.h"
#include "core/util/ExtensionContainer.h"
#include "player/PlayerUtil.h"
#include "player/rules/EquipLevelUp.h"

using namespace ui::nodes;
using ExtensionContainer::ToShortString;

void UIEquipExpSetupPopup::Open(int initialAmount, E::Rarity rarity, OnClosed onClosed)
{
    UIManager& manager = UIManager::Instance();
    if (!manager.FindOpenPopup<UIEquipExpSetupPopup>())
        manager.CreatePopup<UIEquipExpSetupPopup>(true, initialAmount, rarity, std::move(onClosed));
}

Node UIEquipExpSetupPopup::Layout()
{
    return Dialog(Loc("item_name_equip_exp"),
        Column({.style = theme::Well, .pad = 16, .gap = 4, .align = Align::Center},
            Image("Goods/ui_icon_equip_exp").Size(128), Label(equip_expAmountText, theme::Heading),
            Label(Loc("item_desc_equip_exp"), theme::Muted.Centered())),
        Row({.gap = 8},
            Button(minButton, theme::Blue.Small(), Loc("ui_text_equip_exp_min"),
                UI_CLICK(OnClick_MinMax, true))
                .Size(96, 64),
            IconButton(theme::Blue, "UI/minus", UI_CLICK(OnClick_PlusMinus, true)).As(minusButton),
            Column({.style = theme::Trough, .grow = 1, .height = 64, .justify = Justify::Center},
                Label(amountText, theme::Accent.Sized(30).Centered())),
            IconButton(theme::Blue, "UI/plus", UI_CLICK(OnClick_PlusMinus, false)).As(plusButton),
            Button(maxButton, theme::Blue.Small(), Loc("ui_text_equip_exp_max"),
                UI_CLICK(OnClick_MinMax, false))
                .Size(96, 64)),
        Button(theme::Green, Loc("ui_text_equip_exp_decide"), UI_CLICK(OnClick_Decision)));
}

void UIEquipExpSetupPopup::Initialize()
{
    equip_expAmountText->SetText("x" + ToShortString(PlayerUtil::GetPlayerWallet().equip_exp));
    SetAmount(amount);
}

void UIEquipExpSetupPopup::Close()
{
    if (IsClosing())
        return;
    onClosed(decision);
    BasePopup::Close();
}

void UIEquipExpSetupPopup::SetAmount(int value)
{
    const int limit = EquipLevelUp::AmountLimit(rarity);
    amount = std::clamp(value, 0, limit);
    amountText->SetText(ToShortString(amount));
    minButton->SetState(amount > 0);
    minusButton->SetState(amount > 0);
    plusButton->SetState(amount < limit);
    maxButton->SetState(amount < limit);
}

void UIEquipExpSetupPopup::OnClick_MinMax(bool isMin)
{
    PlayClickSound();
    SetAmount(isMin ? 0 : EquipLevelUp::AmountLimit(rarity));
}

void UIEquipExpSetupPopup::OnClick_PlusMinus(bool isMinus)
{
    PlayClickSound();
    SetAmount((BigInt(amount) + (isMinus ? -1 : 1)).ToInt());
}

void UIEquipExpSetupPopup::OnClick_Decision()
{
    PlayClickSound();
    decision = amount;
    Close();
}
