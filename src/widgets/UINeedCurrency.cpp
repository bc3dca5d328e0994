/*
 * Draws a price as an icon beside an amount, and builds the button that carries one. The overloads
 * of `Initialize` pass from number to text and from currency to icon name, and only the last one
 * touches the widgets. The amount is kept only as text, so whoever calls `SetAffordable` has to do
 * the comparison.
 */
#include "widgets/UINeedCurrency.h"

#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"

using namespace ui::nodes;

Node UINeedCurrency::Layout()
{
    return Row({.gap = 4, .justify = Justify::Center}, Image(icon).Size(28),
        Label(amountText, theme::Value));
}

void UINeedCurrency::Initialize(E::CurrencyType currency, int amount)
{
    Initialize(currency, std::to_string(amount));
}

void UINeedCurrency::Initialize(E::CurrencyType currency, const std::string& amount)
{
    Initialize(Format("ui_icon_{0}", currency), amount);
}

void UINeedCurrency::Initialize(std::string_view iconName, const std::string& amount)
{
    icon->SetSprite(AtlasContainer::GetSprite(E::AtlasType::Goods, iconName));
    amountText->SetText(amount);
}

void UINeedCurrency::SetRedColor(bool isRed)
{
    amountText->SetColor(isRed ? theme::color::Short : theme::color::Text);
}

void UINeedCurrency::SetButtonState(bool active)
{
    // A price with no button above it skips this, so `SetAffordable` then only recolours the
    // amount.
    if (auto* actionButton = GetObject().GetComponentInParent<ui::Button>())
        actionButton->SetState(active);
}

void UINeedCurrency::SetAffordable(bool affordable)
{
    SetRedColor(!affordable);
    SetButtonState(affordable);
}

Node ui::nodes::CostButton(
    const Slot<UINeedCurrency>& cost, const ButtonStyle& style, Text caption, Handler onClick)
{
    // The negative gap draws the price 2 units up towards the caption.
    const Node content =
        Column({.pad = {0, 4, 0, 0}, .gap = -2, .align = Align::Center, .justify = Justify::Center},
            Label(std::move(caption), theme::Value), Embed<UINeedCurrency>().Do(cost.bind));
    return Button(style, content, std::move(onClick)).MinSize(180, 84);
}
