#pragma once

#include "engine/ui/View.h"

class QuestDailyPage;
class UIInventoryItem;
struct QuestDailyInformation;

/// A daily quest: its reward at the left, and at the right the second one, for an advertisement.
class UIDailyQuestSlotItem : public ui::View {
public:
    /// In the order of the list.
    enum class Standing { Claimable, AdRewardLeft, UnderWay, Finished };

    UIDailyQuestSlotItem(const QuestDailyInformation* quest, QuestDailyPage* page)
        : quest(*quest), page(page)
    {
    }

    void Refresh();
    Standing GetStanding() const;

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node AdRewardButton();
    void OnClick_Reward();
    void OnClick_AdReward();
    void OnClick_Goto();

    const QuestDailyInformation& quest;
    QuestDailyPage* page;

    UI_FIELD(UIInventoryItem, rewardItem, adRewardItem);
    UI_FIELD(ui::Label, descText);
    UI_FIELD(ui::Bar, fill);
    UI_FIELD(ui::Button, rewardButton, gotoButton);
    UI_FIELD(ui::Widget, goal, dimmed, rewardRedNoti, adRewardRedNoti, rewardItemCheck,
        adRewardItemCheck);
};
