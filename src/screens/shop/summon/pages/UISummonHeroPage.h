#pragma once

#include "screens/shop/summon/pages/SummonLevelPage.h"

class SummonButtons;

/// The ordinary hero summon, paid in tickets or else in diamonds.
class UISummonHeroPage : public SummonLevelPage {
public:
    void Initialize() override;
    void Refresh() override;

protected:
    ui::Node Layout() override;
    void OnBuilt() override;

private:
    ui::Node Altar();
    /// Stands one of three bands of heroes on the altar.
    void ChooseBand();
    void OnClick_Summon(int index);
    void OnClick_PercentPopupOpen() { OpenRates(E::SummonType::Hero); }

    UI_FIELD(ui::Label, playerTicketAmountText, playerDiaAmountText, nextLevelRarityText);
    UI_FIELD(ui::Widget, nextLevel);
    UI_FIELD(SummonButtons, summonButtons);
    UI_ARRAY(ui::FigureView, figures);
};
