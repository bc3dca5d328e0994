#pragma once

#include "widgets/UIInventoryItem.h"

class QuestDailyPage;

/// A chest on the daily quests' bar. A tap opens all that are due, or tells what a later one holds.
class UIDailyCompleteItem : public UIInventoryItem {
public:
    UIDailyCompleteItem(int index, QuestDailyPage* page);

    void Refresh();

protected:
    ui::Node Layout() override;

private:
    void OnClick_Action();

    int index;
    QuestDailyPage* page;

    UI_FIELD(ui::Widget, checkImage, dimmedImage, lockImage, redNoti);
};
