#pragma once

#include "core/ui/UITabGroup.h"

class ClaimableReward;
class SummonButtons;

/// The two equipment summons, each with its own tickets and its own mileage reward.
class UISummonEquipmentPage : public Page {
public:
    void Initialize() override { Refresh(); }
    void Refresh();

protected:
    ui::Node Layout() override;

private:
    ui::Node Half(bool isNormal, ui::Node buttons);
    void RefreshHalf(bool isNormal, int tickets);
    static void Pull(int index, bool isNormal);

    void OnClick_Normal_Summon(int index) { Pull(index, true); }
    void OnClick_RareSummon(int index) { Pull(index, false); }
    void OnClick_PercentPopupOpen(bool isNormal);
    void OnClick_RewardGet(bool isNormal);

    // The normal summon's, then the rare one's.
    UI_ARRAY(ui::Label, ticketText);
    UI_ARRAY(ui::Bar, mileageFill);
    UI_ARRAY(ClaimableReward, mileageReward);
    UI_ARRAY(SummonButtons, summonButtons);
};
