#pragma once

#include "screens/shop/summon/results/HeroRewardPopup.h"

/// The results of the ordinary hero summon.
class UICharacterSummonRewardPopup : public HeroRewardPopup {
public:
    /// Opens and summons, unless it is open already.
    static void Open(int initialSummonCount);

    UICharacterSummonRewardPopup() : HeroRewardPopup(E::SummonType::Hero) {}

protected:
    ui::Node Head() override;
    void RefreshHead() override;
    Pulls Draw(int summonCount) override;
    void RefreshPage() override;

private:
    UI_FIELD(ui::Label, playerTicketAmountText);
};
