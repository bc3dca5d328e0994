#pragma once

#include "engine/ui/View.h"

class UIInventoryItem;
struct StageRankingRewardInformation;

/// A band of stages and its daily reward.
class UIStageRankingRewardItem : public ui::View {
public:
    void Initialize(const StageRankingRewardInformation& band, bool isMine);

protected:
    ui::Node Layout() override;
    void ShowBand(const StageRankingRewardInformation& band);

    UI_FIELD(ui::Label, stageInformationText);
    UI_FIELD(UIInventoryItem, item);

private:
    UI_FIELD(ui::Widget, bg, arrow);
};

/// The player's own band, whose reward is claimed once a day.
class UIMyStageRankingRewardItem : public UIStageRankingRewardItem {
public:
    void Refresh();

protected:
    ui::Node Layout() override;

private:
    void OnClick_Reward();

    UI_FIELD(ui::Button, rewardButton);
    UI_FIELD(ui::Widget, getImage, dimmed, checkImage);
};
