#pragma once

#include "core/types/E.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

/// A price: the currency's icon and an amount. It usually stands on a `CostButton`.
class UINeedCurrency : public ui::View {
public:
    void Initialize(E::CurrencyType currency, int amount);
    void Initialize(E::CurrencyType currency, const std::string& amount);
    /// With a picture of the goods atlas.
    void Initialize(std::string_view iconName, const std::string& amount);

    void SetRedColor(bool isRed);
    /// Colours or greys the button that it stands on, which can be pressed either way.
    void SetButtonState(bool active);
    /// Both of the above: a red amount on a grey button when the player cannot pay.
    void SetAffordable(bool affordable);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Image, icon);
    UI_FIELD(ui::Label, amountText);
};

namespace ui::nodes {

/// A button with a caption over a price.
Node CostButton(
    const Slot<UINeedCurrency>& cost, const ButtonStyle& style, Text caption, Handler onClick = {});

} // namespace ui::nodes
