#pragma once

#include "engine/base/BigInt.h"
#include "engine/ui/View.h"

class BaseCharacter;

/// One hero's row of the damage meter. Its button shows the hero's attack range on the field.
class UIDealChartSlot final : public ui::View {
public:
    UIDealChartSlot(BaseCharacter& owner, int rank);

    /// `bestDeal` is what fills the bar. The rank shown is the one given at the refresh before.
    void Refresh(const BigInt& bestDeal);
    void ShowAttackZone(bool show);
    void RefreshAttackZone();
    void OnClick_AttackRange();

    void Awake() override;

    Ref<BaseCharacter> owner;
    int rank;
    BigInt lastDeal; ///< As of the last redraw.

protected:
    ui::Node Layout() override;

private:
    void ShowDeal(const BigInt& bestDeal);
    /// Its rank and the rank's colour.
    void ShowRank();

    Ref<Object> attackZone;

    UI_FIELD(ui::Image, icon, AttackRangeButton);
    UI_FIELD(ui::Label, dealText, rankText);
    UI_FIELD(ui::Bar, dealFillImage);
};
