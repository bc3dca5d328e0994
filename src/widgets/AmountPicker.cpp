/*
 * Lays out four buttons round the owner's display and keeps the amount between 0 and the current
 * limit. Each press ends in SetAmount, which clamps the value, updates the buttons and then tells
 * the owner.
 */
#include "widgets/AmountPicker.h"

#include "core/ui/Kit.h"
#include "player/Counting.h"

using namespace ui::nodes;

Node AmountPicker::Layout()
{
    constexpr float height = 66;
    const auto endButton = [this](ui::Field<ui::Button>& field, ui::Text caption, bool isMin) {
        return Button(
            field, theme::Blue.Small(), std::move(caption), UI_CLICK(OnClick_MinMax, isMin))
            .Size(100, height);
    };
    return Row({.gap = 8}, endButton(minButton, Loc("ui_text_amount_min"), true),
        IconButton(theme::Blue, "UI/minus", UI_CLICK(OnClick_MinusPlus, true)).As(minusButton),
        Row({.style = theme::Trough,
                .grow = 1,
                .height = height,
                .gap = 8,
                .justify = Justify::Center},
            display),
        IconButton(theme::Blue, "UI/plus", UI_CLICK(OnClick_MinusPlus, false)).As(plusButton),
        endButton(maxButton, Loc("ui_text_amount_max"), false));
}

void AmountPicker::SetAmount(int wanted)
{
    // A negative limit counts as 0, since std::clamp needs an upper bound no lower than the lower
    // one. With a limit of 5, a wanted 9 becomes 5, and plus and max are switched off.
    const int most = std::max(limit(), 0);
    amount = std::clamp(wanted, 0, most);
    minButton->SetState(amount > 0);
    minusButton->SetState(amount > 0);
    plusButton->SetState(amount < most);
    maxButton->SetState(amount < most);
    onChange(amount);
}

void AmountPicker::OnClick_MinMax(bool isMin)
{
    PlayClickSound();
    SetAmount(isMin ? 0 : limit());
}

void AmountPicker::OnClick_MinusPlus(bool isMinus)
{
    PlayClickSound();
    // Steps the field itself; SetAmount then brings it back into range.
    AddToCount(amount, isMinus ? -1 : 1);
    SetAmount(amount);
}
