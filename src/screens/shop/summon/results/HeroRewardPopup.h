#pragma once

#include "screens/shop/summon/results/SummonRewardPopup.h"

class HeroSummonGauge;

/// The results of a summon of heroes. It saves after every batch and when it closes.
class HeroRewardPopup : public SummonRewardPopup {
public:
    void Close() override;

protected:
    using SummonRewardPopup::SummonRewardPopup;

    /// The summon level, beside the diamonds and any `otherBalance`.
    ui::Node LevelHead(ui::Node otherBalance = {});
    void RefreshHead() override;
    SummonCard& AddCard(ui::Widget& line, const Summon::Utility::Pull& pull, float width) override;
    void OnRevealed() override;
    virtual void RefreshPage() = 0;

private:
    UI_FIELD(HeroSummonGauge, levelGauge);
    UI_FIELD(ui::Label, playerDiaAmountText);
};
