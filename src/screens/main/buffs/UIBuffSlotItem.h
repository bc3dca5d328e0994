#pragma once

#include "core/types/E.h"
#include "screens/main/buffs/BuffCard.h"

/// One of the four timed buffs: free the first time, and then for an advertisement.
class UIBuffSlotItem : public BuffCard {
public:
    explicit UIBuffSlotItem(E::AdsBuffType adsBuffType) : adsBuffType(adsBuffType) {}

    void Initialize();
    void Refresh();

protected:
    ui::Node Layout() override;

private:
    ui::Node Actions();
    void RefreshTime();
    void OnEnemyDeath();

    void OnClick_FirstReward();
    void OnClick_Ads();
    void OnClick_LevelUp();

    E::AdsBuffType adsBuffType;

    UI_FIELD(ui::Label, statValueText, timeText);
    UI_FIELD(ui::Button, firstRewardButton, adsButton);
    UI_FIELD(ui::Widget, timeGo);
};
