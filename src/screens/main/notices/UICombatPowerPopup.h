#pragma once

#include "core/ui/BasePopup.h"
#include "engine/base/BigInt.h"

/// The toast with the party's new combat power and how far it moved. Each change makes a new one,
/// whatever is showing, so several may show at once: a newer one stands over the older ones,
/// which fade on under it.
class UICombatPowerPopup : public BasePopup {
public:
    /// `change` is signed; 0 opens nothing.
    static void Open(const BigInt& change);

    explicit UICombatPowerPopup(BigInt change) : change(std::move(change)) {}

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    BigInt change;

    UI_FIELD(ui::Widget, bg);
    UI_FIELD(ui::Label, combatPowerText, updownText);
};
