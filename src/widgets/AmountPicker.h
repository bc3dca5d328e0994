#pragma once

#include "engine/ui/View.h"

/// Chooses an amount from 0 to a limit: "Min" and minus, a display, plus and "Max".
class AmountPicker : public ui::View {
public:
    /// `limit` is asked at every change, since the battle behind a popup goes on paying out.
    /// `onChange` is told the amount, for the owner to write into its `display`.
    AmountPicker(ui::Node display, std::function<int()> limit, std::function<void(int)> onChange)
        : display(std::move(display)), limit(std::move(limit)), onChange(std::move(onChange))
    {
    }

    int GetAmount() const { return amount; }
    /// Keeps it within the limit.
    void SetAmount(int wanted);

protected:
    ui::Node Layout() override;

private:
    void OnClick_MinMax(bool isMin);
    void OnClick_MinusPlus(bool isMinus);

    ui::Node display;
    std::function<int()> limit;
    std::function<void(int)> onChange;
    int amount = 0;

    UI_FIELD(ui::Button, minButton, minusButton, plusButton, maxButton);
};
