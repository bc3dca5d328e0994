#pragma once

#include "screens/shop/summon/results/SummonRewardPopup.h"

/// The results of an equipment summon. A batch is shown only once it has been saved.
class UIEquipSummonRewardPopup : public SummonRewardPopup {
public:
    /// Opens and summons, unless it is open already.
    static void Open(int initialSummonCount, bool isNormal);

    explicit UIEquipSummonRewardPopup(bool isNormal);

    /// Refused while a batch is under way.
    void Close() override;

protected:
    ui::Node Head() override;
    void RefreshHead() override;
    Pulls Draw(int summonCount) override;
    SummonCard& AddCard(ui::Widget& line, const Summon::Utility::Pull& pull, float width) override;
    bool CanReveal() const override { return isSaved; }

private:
    bool isNormal;
    bool isSaved = false;

    UI_FIELD(ui::Label, playerNormalTicketAmountText, playerRareTicketAmountText);
    UI_FIELD(ui::Bar, mileageLevelFill);
};
