#pragma once

#include "core/types/E.h"
#include "core/ui/UITabGroup.h"

class ClaimableReward;
class HeroSummonGauge;

/// A page whose pulls raise the hero summon level. It shows that level and hands out its rewards.
class SummonLevelPage : public Page {
public:
    virtual void Refresh() = 0;

protected:
    /// `note` stands beside the level.
    ui::Node LevelPanel(ui::Node note = {});
    void RefreshLevel();
    /// Grants and shows the level reward; false when there is none to claim.
    bool ClaimLevelReward();
    static void OpenRates(E::SummonType type, const std::string& pickupHeroId = {});

    virtual void OnClick_RewardGet() { ClaimLevelReward(); }

private:
    void OnClick_Reward();

    UI_FIELD(HeroSummonGauge, levelGauge);
    UI_FIELD(ClaimableReward, levelReward);
};
