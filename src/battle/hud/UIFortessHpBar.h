#pragma once

#include "core/types/E.h"
#include "core/ui/BaseUI.h"
#include "engine/base/BigInt.h"

/// The fortress's health, above the hero cards. It turns golden while the fortress cannot fall.
class UIFortessHpBar final : public BaseUI {
public:
    /// From the bottom of the screen to the top of the bar.
    static constexpr float Top = 272;

    void Refresh(const BigInt& hp, const BigInt& maxHp);
    void ChangeState(E::FortressState fortressState);

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Bar, hpFill);
    UI_FIELD(ui::Label, hpText);
    UI_ARRAY(ui::Image, icon);
};
