#pragma once

#include "core/ui/UITabGroup.h"

class UIDailyCompleteItem;
class UIDailyQuestSlotItem;

/// Today's quests, under the bar of chests that claiming them fills.
class QuestDailyPage : public Page {
public:
    void Initialize() override;
    /// Shows the records as they are now. The rows keep their places.
    void Refresh();
    /// Puts first the rows that have something to give.
    void Sort();
    /// Opens every chest that is due.
    void OnClick_GetAllCompleteReward();

    void Awake() override;

protected:
    ui::Node Layout() override;

private:
    ui::Node Chests();
    void OnClick_GetAllReward();

    UI_FIELD(ui::Label, timeText, completeAmountText);
    UI_FIELD(ui::Bar, completeFill);
    UI_FIELD(ui::Widget, contents, allRewardButton);
    UI_ARRAY(UIDailyCompleteItem, completeItems);
    UI_ARRAY(UIDailyQuestSlotItem, itemList);
};
