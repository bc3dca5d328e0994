#pragma once

#include "core/ui/UITabGroup.h"

class UIMyStageRankingRewardItem;

/// What each band of stages pays every day, and the player's claim.
class StageRankingRewardPage : public Page {
public:
    void Initialize() override;

protected:
    ui::Node Layout() override;
    void OnBuilt() override;

private:
    UI_FIELD(ui::List, bandList);
    UI_FIELD(UIMyStageRankingRewardItem, myItem);
};
